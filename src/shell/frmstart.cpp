#include "frmstart.h"

#include "builtin.h"
#include "contentpaths.h"
#include "frmeinde.h"
#include "frmgebruik.h"
#include "frminfo.h"
#include "frmorkest5.h"
#include "msgbox.h"
#include "toonland.h"
#include "transitions.h"

using Layout::Weight::Bold;

void frmStart::build()
{
    caption(Toonland::Caption);
    backColour(Colour::LightGreen);
    windowIcon(BuiltIn::picture(QStringLiteral("frmstart.ico")));

    label(lblReken, Toonland::Banner, {360, 0, 10215, 735})
        ->colours(Colour::LightGreen, Colour::Blue)->arial(27.75, Bold);
    image(imgKat, {360, 840, 7335, 7215})->stretch();
    label(lblNaam, QStringLiteral("      Dag vriendje.      Vul even je naam in."), {8040, 1200, 3615, 855})
        ->colours(Colour::LightGreen, Colour::Red)->arial(18, Bold);
    textBox(txtNaam, QString(), {8280, 2280, 3135, 495})
        ->colours(Colour::LightYellow, Colour::Purple)->arial(15.75, Bold)->centred()->maxLength(15)->border(true);
    label(Label2, QStringLiteral("Als je dat liever hebt :"), {7920, 3000, 3855, 495})
        ->colours(Colour::LightGreen, Colour::Red)->arial(18, Bold)->centred();
    label(Label1, QStringLiteral("achtergrondmuziek"), {8040, 3480, 3495, 495})
        ->colours(Colour::LightGreen, Colour::Red)->arial(18, Bold)->centred();
    on(button(cmdAan, QStringLiteral("&AAN"), {8880, 4080, 735, 495})
           ->coloured(Colour::LightBlue)->arial(9.75, Bold)->hidden()->disabled(),
       &CommandButton::Click, &frmStart::cmdAan_Click);
    on(button(cmdUit, QStringLiteral("&UIT"), {9720, 4080, 735, 495})
           ->coloured(Colour::LightBlue)->arial(9.75, Bold),
       &CommandButton::Click, &frmStart::cmdUit_Click);
    label(Label3, QStringLiteral("Klik dan nu even op :"), {7920, 4920, 3855, 495})
        ->colours(Colour::LightGreen, Colour::Red)->arial(18, Bold)->centred();
    on(button(Command1, QStringLiteral("&Instrumenten"), {8280, 5520, 3135, 735})
           ->coloured(Colour::Yellow)->arial(20.25, Bold),
       &CommandButton::Click, &frmStart::Command1_Click);
    label(Label4, QStringLiteral("(uitleg over de diverse muziekinstrumenten)"), {7920, 6360, 3855, 975})
        ->colours(Colour::LightGreen, Colour::Blue)->arial(18, Bold);
    on(button(cmdKorivel, QStringLiteral(" INFO &KORIVEL"), {7920, 7440, 1095, 615})
           ->coloured(Colour::LightBlue)->arial(9.75, Bold),
       &CommandButton::Click, &frmStart::cmdKorivel_Click);
    on(button(cmdEinde, QStringLiteral("&Stoppen"), {9120, 7440, 1335, 615})->arial(15.75),
       &CommandButton::Click, &frmStart::cmdEinde_Click);
    on(button(cmdInfo, QStringLiteral(" INFO &TOONLAND"), {10560, 7440, 1215, 615})
           ->coloured(Colour::LightBlue)->arial(9.75, Bold),
       &CommandButton::Click, &frmStart::cmdInfo_Click);

    mediaPlayer(MediaPlayer1)->autoStart(false)->playCount(10)->volume(-200)->autoRewind(false);
    mediaPlayer(MediaPlayer2)->autoStart(false)->playCount(1)->volume(0)->autoRewind(false);
    for (Ctl<TextBox>* reg : {&txtMuziek, &txtInfo, &txtHelp, &txtLijst, &txtStem, &txtOrkest1, &txtOrkest2})
        hiddenRegister(*reg);

    tabOrder({txtNaam, cmdKorivel, cmdInfo, cmdEinde, cmdAan, cmdUit, Command1});
}

void frmStart::Form_Load()
{
    txtMuziek->setText(QStringLiteral("1"));
    imgKat->setPicture(Picture::load(ContentPaths::picture(QStringLiteral("\\Beeld"), QStringLiteral("\\kat1.gif"))));
    Muziek::StartMuziek(MediaPlayer1->player());
}

void frmStart::cmdAan_Click()
{
    txtMuziek->setText(QStringLiteral("1"));
    cmdUit->setVisible(true);
    cmdUit->setEnabled(true);
    cmdAan->setVisible(false);
    cmdAan->setEnabled(false);
    Muziek::WisselMuziek();
}

void frmStart::cmdUit_Click()
{
    txtMuziek->setText(QStringLiteral("2"));
    cmdUit->setVisible(false);
    cmdUit->setEnabled(false);
    cmdAan->setVisible(true);
    cmdAan->setEnabled(true);
    Muziek::WisselMuziek();
}

// Side trip to a new information screen; its "Sluiten" finds txtInfo set and comes back here.
void frmStart::cmdInfo_Click()
{
    Go::createAndShow<frmInfo>();
    txtInfo->setText(QStringLiteral("1"));
    hide();
}

// Side trip to a new publisher screen, its agreement at the top.
void frmStart::cmdKorivel_Click()
{
    Go::createAndShow<frmGebruik>();
    hide();
}

// Side trip to the chapter menu; the start screen waits hidden, name and music unchanged.
void frmStart::Command1_Click()
{
    Go::createAndShow<frmOrkest5>();
    hide();
}

void frmStart::cmdEinde_Click()
{
    const int antwoord = MsgBox::yesNo(QStringLiteral("Ben je zeker dat je wil stoppen ?"),
                                       QStringLiteral("Spijtig - berichtje"));
    if (antwoord == MsgBox::Yes) {
        frmEinde& einde = Go::showByName<frmEinde>();
        einde.txtNaam2->setText(txtNaam->text());
        if (txtNaam->text() == QString())
            einde.txtNaam2->setText(QStringLiteral("vriendje"));
        unload();
    }
    if (antwoord == MsgBox::No)
        show();
}
