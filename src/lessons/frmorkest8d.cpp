#include "frmorkest8d.h"

#include "builtin.h"
#include "contentpaths.h"
#include "frmorkest7d.h"
#include "frmorkest9d.h"

#include <span>

namespace {

using Instrument = frmOrkest7d::Instrument;

// The register holds row N as the text of N: row k (from 0) answers to the text of k + 1.
bool names(const Ctl<TextBox>& reg, const Instrument& row)
{
    return reg->text() == QString::number(&row - frmOrkest7d::Instruments + 1);
}

// Sets the listening picture of `row` into the listening screen when txtOrkest1 names that row.
void showPicture(const Instrument& row)
{
    if (!names(start().txtOrkest1, row))
        return;
    const Picture picture =
        Picture::load(ContentPaths::picture(QStringLiteral("\\Beeld3"), QString::fromLatin1(row.listeningPicture)));
    start().eenForm->control(QStringLiteral("imgInstrument"))->setProperty("Picture", QVariant::fromValue(picture));
}

} // namespace

void frmOrkest8d::build()
{
    chapterFrame(QStringLiteral("Klik op de knop 'Verder' voor een afbeelding en het geluid."));
    readingField(txtInfo, QString(), {360, 1200, 11295, 5535});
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
    for (const Instrument& row : frmOrkest7d::Instruments) {
        if (names(start().txtOrkest2, row))
            Muziek::SetEffect(QString::fromLatin1(row.sound));
    }
}

// The pictures of the mechanical instruments, then the orchestrion's inside-view button and
// its label (each made available, then shown), then the pictures of the electric ones.
void frmOrkest8d::KiesAfbeelding()
{
    const std::span<const Instrument> instruments(frmOrkest7d::Instruments);
    for (const Instrument& row : instruments.first(6))
        showPicture(row);
    if (start().txtOrkest2->text() == QLatin1StringView(frmOrkest7d::Orchestrion)) {
        Form& listening = *start().eenForm;
        for (const char* name : {"Command1", "Label3"}) {
            QObject* control = listening.control(QString::fromLatin1(name));
            control->setProperty("Enabled", true);
            control->setProperty("Visible", true);
        }
    }
    for (const Instrument& row : instruments.last(4))
        showPicture(row);
}
