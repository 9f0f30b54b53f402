#include "frmorkest6f5b.h"

#include "builtin.h"
#include "frmorkest6f5.h"

using Layout::Weight::Bold;

namespace {

// One singer: the picture, the name beside it (the women's to the right of their pictures,
// the men's to the left of theirs and right-aligned towards them), the excerpt and its work.
struct Voice {
    Ctl<Image> frmOrkest6f5b::*picture;
    Layout::Twips pictureAt;
    Ctl<Label> frmOrkest6f5b::*name;
    const char* caption;
    Layout::Twips nameAt;
    bool rightAligned;
    const char* sound;
    const char* work;
};

const Voice Voices[] = {
    {&frmOrkest6f5b::pic1, {600, 1560, 1095, 1455}, &frmOrkest6f5b::Label3, "de sopraan", {1920, 2040, 2055, 495},
     false, "\\Geluid\\sopraan.mp3", "'Le nozze di Figaro' van W.A. Mozart"},
    {&frmOrkest6f5b::pic2, {600, 3600, 1095, 1455}, &frmOrkest6f5b::Label4, "de mezzo-sopraan", {1920, 4080, 3255, 495},
     false, "\\Geluid\\mezzosopraan.mp3", "'Carmen' van G. Bizet"},
    {&frmOrkest6f5b::pic3, {600, 5640, 1095, 1455}, &frmOrkest6f5b::Label5, "de alt", {1920, 6240, 1095, 495},
     false, "\\Geluid\\alt.mp3", "'La gioconda' van A. Ponchielli"},
    {&frmOrkest6f5b::pic4, {9840, 1440, 1455, 1695}, &frmOrkest6f5b::Label6, "de tenor", {7920, 2040, 1575, 495},
     true, "\\Geluid\\tenor.mp3", "'Carmen' van G. Bizet"},
    {&frmOrkest6f5b::pic5, {9840, 3480, 1455, 1695}, &frmOrkest6f5b::Label7, "de bariton", {7680, 4080, 1935, 495},
     true, "\\Geluid\\bariton.mp3", "'Rigoletto' van G. Verdi"},
    {&frmOrkest6f5b::pic6, {9840, 5520, 1455, 1695}, &frmOrkest6f5b::Label8, "de bas", {8160, 6240, 1455, 495},
     true, "\\Geluid\\bas.mp3", "'Le nozze di Figaro' van W.A. Mozart"},
};

// The register holds the voice as text, "1" to "6": row M answers to the text of M.
QString numberOf(int row)
{
    return QString::number(row + 1);
}

} // namespace

void frmOrkest6f5b::build()
{
    chapterFrame(QStringLiteral("Een beetje uitleg over de MENSELIJKE STEM : STEMSOORTEN"), 11295);
    hint(Label1, QStringLiteral("Klik op de tekening om de zangstem te beluisteren"), {1920, 1320, 7815, 495});
    void (frmOrkest6f5b::*const clicks[])() = {&frmOrkest6f5b::pic1_Click, &frmOrkest6f5b::pic2_Click,
                                               &frmOrkest6f5b::pic3_Click, &frmOrkest6f5b::pic4_Click,
                                               &frmOrkest6f5b::pic5_Click, &frmOrkest6f5b::pic6_Click};
    for (int m = 0; m < 6; ++m) {
        const QString file = QStringLiteral("frmorkest6f5b.pic%1.gif").arg(m + 1);
        on(image(this->*Voices[m].picture, Voices[m].pictureAt)->stretch()->picture(BuiltIn::picture(file)), &Image::Click, clicks[m]);
    }
    for (const Voice& v : Voices) {
        Label* name = label(this->*v.name, QString::fromLatin1(v.caption), v.nameAt)
                          ->colours(Colour::LightGreen, Colour::Red)->arial(18, Bold);
        if (v.rightAligned)
            name->alignRight();
    }
    image(Image1, {5160, 1920, 2655, 3015})->stretch()->border()->picture(BuiltIn::picture(QStringLiteral("frmorkest6f5b.Image1.jpg")));
    hint(lblStem, QStringLiteral("Je hoort nu een fragment uit :"), {3720, 5040, 4575, 495});
    label(lblStem2, QString(), {3120, 5520, 5655, 495})
        ->colours(Colour::LightGreen, Colour::DarkGreen)->arial(15.75, Bold)->centred();
    leaveButton(QStringLiteral("&Sluiten"), &frmOrkest6f5b::cmdEinde_Click);
    tabOrder({cmdEinde});
}

void frmOrkest6f5b::pic1_Click() { kiesStem(QStringLiteral("1")); }
void frmOrkest6f5b::pic2_Click() { kiesStem(QStringLiteral("2")); }
void frmOrkest6f5b::pic3_Click() { kiesStem(QStringLiteral("3")); }
void frmOrkest6f5b::pic4_Click() { kiesStem(QStringLiteral("4")); }
void frmOrkest6f5b::pic5_Click() { kiesStem(QStringLiteral("5")); }
void frmOrkest6f5b::pic6_Click() { kiesStem(QStringLiteral("6")); }

// The sound starts first; the work's name follows.
void frmOrkest6f5b::kiesStem(const QString& number)
{
    start().txtStem->setText(number);
    SpeelStem();
    ToonFragment();
}

// The effect sequence with the file chosen by the register in between: every row is
// compared, in order, and the one that matches gives the file.
void frmOrkest6f5b::SpeelStem()
{
    Muziek::StopEffect();
    for (int m = 0; m < 6; ++m) {
        if (start().txtStem->text() == numberOf(m))
            Muziek::SetEffect(QString::fromLatin1(Voices[m].sound));
    }
    Muziek::PlayEffect();
}

void frmOrkest6f5b::ToonFragment()
{
    lblStem->setVisible(true);
    lblStem2->setVisible(true);
    for (int m = 0; m < 6; ++m) {
        if (start().txtStem->text() == numberOf(m))
            lblStem2->setCaption(QString::fromLatin1(Voices[m].work));
    }
}

// The excerpt falls silent at once; a new page 5 comes up and the background comes back.
void frmOrkest6f5b::cmdEinde_Click()
{
    Muziek::StopEffect();
    Go::createAndShow<frmOrkest6f5>();
    Muziek::NaHetLuisteren();
    unload();
}
