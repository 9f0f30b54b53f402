#include "frmorkest9d.h"

#include "builtin.h"
#include "frmorkest7d.h"
#include "frmorkest8d.h"

using Layout::Weight::Bold;

void frmOrkest9d::build()
{
    chapterFrame(QStringLiteral("Als je het geluid nog eens wil horen, klik je op de knop 'MUZIEK'"));
    // Takes the size of the picture the description screen puts in.
    image(imgInstrument, {360, 1320, 7920, 4230});
    image(imgPiano2, {360, 1320, 6000, 6000})
        ->picture(BuiltIn::picture(QStringLiteral("frmorkest9d.imgPiano2.gif")))->disabled()->hidden();
    image(Image1, {8520, 2520, 2970, 4980})->stretch()->picture(BuiltIn::picture(QStringLiteral("frmorkest9d.Image1.gif")));
    hint(Label3, QStringLiteral("Meer informatie"), {9120, 1320, 2295, 375}, 14.25)->disabled()->hidden();
    on(button(Command1, QStringLiteral("binnenzijde"), {9240, 1800, 1935, 615})
           ->coloured(Colour::BrightGreen)->arial(15.75)->disabled()->hidden(),
       &CommandButton::Click, &frmOrkest9d::Command1_Click);
    bottomLeftButton(cmdMediaPlayer, QStringLiteral("&MUZIEK"), &frmOrkest9d::cmdMediaPlayer_Click);
    leaveButton(QStringLiteral("&Sluiten"), &frmOrkest9d::cmdEinde_Click);
    tabOrder({cmdMediaPlayer, Command1, cmdEinde});
}

// From the beginning, also while it still sounds.
void frmOrkest9d::cmdMediaPlayer_Click()
{
    Muziek::StopEffect();
    frmOrkest8d::KiesGeluid();
    Muziek::PlayEffect();
}

// The inside of the orchestrion takes the place of its picture for good; the sound goes on.
void frmOrkest9d::Command1_Click()
{
    imgInstrument->setEnabled(false);
    imgInstrument->setVisible(false);
    imgPiano2->setEnabled(true);
    imgPiano2->setVisible(true);
    Command1->setEnabled(false);
    Command1->setVisible(false);
    Label3->setEnabled(false);
    Label3->setVisible(false);
}

// The instrument falls silent at once; a new gallery comes, then the background is back.
void frmOrkest9d::cmdEinde_Click()
{
    Muziek::StopEffect();
    Go::createAndShow<frmOrkest7d>();
    Muziek::NaHetLuisteren();
    unload();
}
