#include "frmorkest5.h"

#include "builtin.h"
#include "frmorkest6d.h"
#include "frmorkest6e.h"
#include "frmorkest6f.h"

using Layout::Weight::Bold;

void frmOrkest5::build()
{
    chapterFrame(QStringLiteral("KIES DE KNOP VAN HET DEEL WAARMEE JE WIL BEGINNEN"));
    // The seating plan of an orchestra; zone 1 in front is the conductor's place.
    image(Image9, {480, 1320, 7860, 5940})->stretch()->picture(BuiltIn::picture(QStringLiteral("frmorkest5.Image9.gif")));
    const auto chapter = [this](Ctl<CommandButton>& c, const char* caption, int top, const QColor& colour,
                                void (frmOrkest5::*handler)()) {
        on(button(c, QString::fromLatin1(caption), {8520, top, 3135, 1095})->coloured(colour)->arial(18, Bold),
           &CommandButton::Click, handler);
    };
    chapter(cmdNiemen, "1. De dirigent", 1560, Colour::Teal, &frmOrkest5::cmdNiemen_Click);
    chapter(Command1, "7. Nog andere instrumenten", 3120, Colour::LightCyan, &frmOrkest5::Command1_Click);
    chapter(Command2, "8. Onze stem ?", 4680, Colour::LightBlue, &frmOrkest5::Command2_Click);
    leaveButton(QStringLiteral("&Sluiten"), &frmOrkest5::cmdEinde_Click);
}

void frmOrkest5::cmdNiemen_Click()
{
    Go::createAndShow<frmOrkest6e>();
    unload();
}

void frmOrkest5::Command1_Click()
{
    Go::createAndShow<frmOrkest6d>();
    unload();
}

// The voice chapter has its own background piece: the first page comes up, then the piece
// is loaded (which ends the one playing), and the toggle starts it when the music is on.
void frmOrkest5::Command2_Click()
{
    Go::createAndShow<frmOrkest6f>();
    Muziek::SetAchtergrond(QStringLiteral("\\Geluid\\merrywidow.mp3"));
    Muziek::WisselMuziek();
    unload();
}

// Back to the one start screen, as it was left.
void frmOrkest5::cmdEinde_Click()
{
    Go::returnTo<frmStart>();
    unload();
}
