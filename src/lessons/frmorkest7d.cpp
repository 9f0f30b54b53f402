#include "frmorkest7d.h"

#include "contentpictures.h"
#include "frmorkest5.h"
#include "frmorkest8d.h"
#include "instruments.h"

using Layout::Weight::Bold;

using F = frmOrkest7d;

// The controls of instrument row N: its picture with the handler it opens, and its red name.
const frmOrkest7d::Controls frmOrkest7d::Rows[] = {
    {&F::pic1, &F::pic1_Click, &F::Label1},    {&F::pic2, &F::pic2_Click, &F::Label6},
    {&F::pic3, &F::pic3_Click, &F::Label3},    {&F::pic4, &F::pic4_Click, &F::Label7},
    {&F::pic5, &F::pic5_Click, &F::Label5},    {&F::pic6, &F::pic6_Click, &F::lblOrkest},
    {&F::pic7, &F::pic7_Click, &F::Label4},    {&F::pic8, &F::pic8_Click, &F::Label8},
    {&F::pic9, &F::pic9_Click, &F::Label9},    {&F::pic10, &F::pic10_Click, &F::Label10},
};

void frmOrkest7d::build()
{
    chapterFrame(QStringLiteral("KLIK OP EEN AFBEELDING voor uitleg over het instrument :"), 10575);
    const auto instruments = Instruments::table();
    // Empty until the screen loads; stretched to their boxes, proportions not kept.
    for (std::size_t k = 0; k < instruments.size(); ++k)
        on(image(this->*Rows[k].pic, instruments[k].pictureAt)->stretch(), &Image::Click, Rows[k].click);
    // Only the pictures react to clicks; the names pair with them by place alone.
    for (std::size_t k = 0; k < instruments.size(); ++k)
        label(this->*Rows[k].name, QString::fromLatin1(instruments[k].name), instruments[k].nameAt)
            ->colours(Colour::LightGreen, Colour::Red)->arial(14.25, Bold);
    leaveButton(QStringLiteral("&Sluiten"), &frmOrkest7d::cmdEinde_Click);
    tabOrder({cmdEinde});
}

// Read anew at every load, in the order pic1 … pic10.
void frmOrkest7d::Form_Load()
{
    const auto instruments = Instruments::table();
    QList<ContentPictures::Shown> pictures;
    for (std::size_t k = 0; k < instruments.size(); ++k)
        pictures.append({this->*Rows[k].pic, QString::fromLatin1(instruments[k].galleryPicture)});
    ContentPictures::load(QStringLiteral("\\Beeld2"), pictures);
}

void frmOrkest7d::pic1_Click() { pick(1); }
void frmOrkest7d::pic2_Click() { pick(2); }
void frmOrkest7d::pic3_Click() { pick(3); }
void frmOrkest7d::pic4_Click() { pick(4); }
void frmOrkest7d::pic5_Click() { pick(5); }
void frmOrkest7d::pic6_Click() { pick(6); }
void frmOrkest7d::pic7_Click() { pick(7); }
void frmOrkest7d::pic8_Click() { pick(8); }
void frmOrkest7d::pic9_Click() { pick(9); }
void frmOrkest7d::pic10_Click() { pick(10); }

// The description screen is shown before its reading field is filled: the field takes the
// whole of the hidden description N, reached through eenForm by name.
void frmOrkest7d::pick(int n)
{
    Go::create<frmOrkest8d>();
    const QString index = QString::number(n);
    start().txtOrkest1->setText(index);
    start().eenForm->show();
    Form& description = *start().eenForm;
    description.control(QStringLiteral("txtInfo"))
        ->setProperty("Text", description.control(QStringLiteral("txt") + index)->property("Text"));
    unload();
}

// The chapter's own background piece is loaded and switched before the menu comes up.
void frmOrkest7d::cmdEinde_Click()
{
    Go::create<frmOrkest5>();
    Muziek::SetAchtergrond(QStringLiteral("\\Geluid\\cancan.mid"));
    Muziek::WisselMuziek();
    start().eenForm->show();
    unload();
}
