#include "frmorkest8d.h"

#include "builtin.h"
#include "contentpaths.h"
#include "frmorkest9d.h"

#include <span>

using Layout::Weight::Bold;

namespace {

// The instruments by their gallery index, which the registers hold as text.
struct Instrument {
    const char* index;
    const char* picture; // in the folder Beeld3; shown at its own size
    const char* sound;   // under the media base
};

const Instrument Instruments[] = {
    {"1", "\\carillon.gif", "\\Geluid2\\carillon.mp3"},
    {"2", "\\pianola.gif", "\\Geluid2\\pianola.mid"},
    {"3", "\\draaiorgel.gif", "\\Geluid2\\draaiorgel.mp3"},
    {"4", "\\speeldoos.gif", "\\Geluid2\\speeldoos.mid"},
    {"5", "\\draailier.gif", "\\Geluid2\\draailier.mp3"},
    {"6", "\\orchestrion.gif", "\\Geluid2\\orchestrion.mp3"},
    {"7", "\\synthesizer.gif", "\\Geluid2\\synthesizer.mp3"},
    {"8", "\\elekgitaar.gif", "\\Geluid2\\elekgitaar.mp3"},
    {"9", "\\basgitaar.gif", "\\Geluid2\\basgitaar.mp3"},
    {"10", "\\vibrafoon.gif", "\\Geluid2\\vibrafoon.mp3"},
};

// Only the orchestrion can be looked into.
const QLatin1StringView Orchestrion("6");

// Sets the picture of row `i` into the listening screen when txtOrkest1 names that row.
void showPicture(const Instrument& i)
{
    if (start().txtOrkest1->text() != QLatin1StringView(i.index))
        return;
    const Picture picture = Picture::load(
        ContentPaths::join(ContentPaths::pictureBase(), QStringLiteral("\\Beeld3") + QString::fromLatin1(i.picture)));
    start().eenForm->control(QStringLiteral("imgInstrument"))->setProperty("Picture", QVariant::fromValue(picture));
}

} // namespace

void frmOrkest8d::build()
{
    chapterFrame(QStringLiteral("Klik op de knop 'Verder' voor een afbeelding en het geluid."));
    textBox(txtInfo, QString(), {360, 1200, 11295, 5535}, TextBox::MultiLine)
        ->readOnly()->verticalScrollBar()->border(true)->colours(Colour::LightYellow, Colour::Red)->arial(14.25, Bold);
    image(Image1, {360, 6840, 11145, 555})->stretch()->picture(BuiltIn::picture(QStringLiteral("frmorkest8d.Image1.gif")));
    // The ten descriptions, never seen themselves: the gallery copies one into txtInfo.
    Ctl<TextBox>* descriptions[] = {&txt1, &txt2, &txt3, &txt4, &txt5, &txt6, &txt7, &txt8, &txt9, &txt10};
    for (int n = 1; n <= 10; ++n) {
        const int left = n <= 6 ? 360 : 2160;
        const int top = 1320 + 720 * (n <= 6 ? n - 1 : n - 7);
        textBox(*descriptions[n - 1], BuiltIn::text(QStringLiteral("frmorkest8d.txt%1").arg(n)), {left, top, 5655, 735},
                TextBox::MultiLine)
            ->disabled()->hidden();
    }
    bottomLeftButton(cmdMediaPlayer, QStringLiteral("&MUZIEK AAN/UIT"), &frmOrkest8d::cmdMediaPlayer_Click);
    leaveButton(QStringLiteral("&Verder"), &frmOrkest8d::cmdEinde_Click);
    tabOrder({cmdEinde, cmdMediaPlayer, txtInfo});
}

// Does what the word list's button of the same caption does: the background on or off.
void frmOrkest8d::cmdMediaPlayer_Click()
{
    Muziek::WisselMuziek();
}

// The background makes way for the instrument; the listening screen is in view before its
// picture is set and before the sound starts.
void frmOrkest8d::cmdEinde_Click()
{
    Muziek::StilOmTeLuisteren();
    Go::createAndShow<frmOrkest9d>();
    start().txtOrkest2->setText(start().txtOrkest1->text());
    KiesGeluid();
    KiesAfbeelding();
    Muziek::PlayEffect();
    unload();
}

void frmOrkest8d::KiesGeluid()
{
    for (const Instrument& i : Instruments) {
        if (start().txtOrkest2->text() == QLatin1StringView(i.index))
            Muziek::SetEffect(QString::fromLatin1(i.sound));
    }
}

// The pictures of the mechanical instruments, then the orchestrion's inside-view button and
// its label (each made available, then shown), then the pictures of the electric ones.
void frmOrkest8d::KiesAfbeelding()
{
    for (const Instrument& i : std::span(Instruments).first(6))
        showPicture(i);
    if (start().txtOrkest2->text() == Orchestrion) {
        Form& listening = *start().eenForm;
        for (const char* name : {"Command1", "Label3"}) {
            QObject* control = listening.control(QString::fromLatin1(name));
            control->setProperty("Enabled", true);
            control->setProperty("Visible", true);
        }
    }
    for (const Instrument& i : std::span(Instruments).last(4))
        showPicture(i);
}
