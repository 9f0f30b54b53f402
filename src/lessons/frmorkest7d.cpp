#include "frmorkest7d.h"

#include "contentpictures.h"
#include "frmorkest5.h"
#include "frmorkest8d.h"

using Layout::Weight::Bold;

using F = frmOrkest7d;

// Mechanical instruments first (1 to 6), then the electric and electronic ones.
const frmOrkest7d::Instrument frmOrkest7d::Instruments[] = {
    {&F::pic1, {240, 1320, 1935, 1815}, "\\carillon2.gif", &F::pic1_Click, &F::Label1, "carillon", {720, 2880, 1095, 375},
     "\\carillon.gif", "\\Geluid2\\carillon.mp3"},
    {&F::pic2, {240, 4320, 2655, 2775}, "\\pianola2.gif", &F::pic2_Click, &F::Label6, "pianola", {600, 6840, 1215, 375},
     "\\pianola.gif", "\\Geluid2\\pianola.mid"},
    {&F::pic3, {5040, 1200, 2295, 2055}, "\\draaiorgel2.gif", &F::pic3_Click, &F::Label3, "draaiorgel", {5400, 3240, 1575, 375},
     "\\draaiorgel.gif", "\\Geluid2\\draaiorgel.mp3"},
    {&F::pic4, {9360, 1200, 2295, 2295}, "\\speeldoos2.gif", &F::pic4_Click, &F::Label7, "speeldoos", {9240, 3360, 1575, 375},
     "\\speeldoos.gif", "\\Geluid2\\speeldoos.mid"},
    {&F::pic5, {7080, 1200, 2415, 1935}, "\\draailier2.gif", &F::pic5_Click, &F::Label5, "draailier", {7920, 2640, 1455, 375},
     "\\draailier.gif", "\\Geluid2\\draailier.mp3"},
    {&F::pic6, {4440, 3600, 3495, 3615}, "\\orchestrion2.gif", &F::pic6_Click, &F::lblOrkest, "orchestrion",
     {5280, 7080, 1935, 375}, "\\orchestrion.gif", "\\Geluid2\\orchestrion.mp3"},
    {&F::pic7, {2280, 1560, 2895, 1815}, "\\synthesizer.WMF", &F::pic7_Click, &F::Label4, "synthesizer",
     {3240, 3120, 1695, 375}, "\\synthesizer.gif", "\\Geluid2\\synthesizer.mp3"},
    {&F::pic8, {3120, 3840, 975, 3015}, "\\elekgitaar.WMF", &F::pic8_Click, &F::Label8, "elektrische gitaar",
     {2880, 6960, 1575, 735}, "\\elekgitaar.gif", "\\Geluid2\\elekgitaar.mp3"},
    {&F::pic9, {8280, 3480, 975, 3255}, "\\basgitaar.WMF", &F::pic9_Click, &F::Label9, "basgitaar", {8160, 6720, 1455, 375},
     "\\basgitaar.gif", "\\Geluid2\\basgitaar.mp3"},
    {&F::pic10, {9240, 4080, 2415, 2055}, "\\vibrafoon2.gif", &F::pic10_Click, &F::Label10, "vibrafoon",
     {9600, 6000, 1575, 375}, "\\vibrafoon.gif", "\\Geluid2\\vibrafoon.mp3"},
};

void frmOrkest7d::build()
{
    chapterFrame(QStringLiteral("KLIK OP EEN AFBEELDING voor uitleg over het instrument :"), 10575);
    // Empty until the screen loads; stretched to their boxes, proportions not kept.
    for (const Instrument& i : Instruments)
        on(image(this->*i.pic, i.pictureAt)->stretch(), &Image::Click, i.click);
    // Only the pictures react to clicks; the names pair with them by place alone.
    for (const Instrument& i : Instruments)
        label(this->*i.name, QString::fromLatin1(i.caption), i.nameAt)
            ->colours(Colour::LightGreen, Colour::Red)->arial(14.25, Bold);
    leaveButton(QStringLiteral("&Sluiten"), &frmOrkest7d::cmdEinde_Click);
    tabOrder({cmdEinde});
}

// Read anew at every load, in the order pic1 … pic10.
void frmOrkest7d::Form_Load()
{
    QList<ContentPictures::Shown> pictures;
    for (const Instrument& i : Instruments)
        pictures.append({this->*i.pic, QString::fromLatin1(i.galleryPicture)});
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
