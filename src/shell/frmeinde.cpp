#include "frmeinde.h"

#include "contentpaths.h"
#include "toonland.h"

using Layout::Weight::Bold;

void frmEinde::build()
{
    caption(Toonland::Caption);
    backColour(Colour::LightGreen);

    image(imgKat, {2640, 0, 6375, 6015})->stretch();
    Label* bedankt = label(Label2, QStringLiteral("Bedankt,  "), {3960, 6240, 1455, 375})
        ->colours(Colour::LightGreen, Colour::Red)->arial(15.75, Bold);
    // The name finishes the thanks: on the line of "Bedankt," (the field stands higher).
    textBox(txtNaam2, QString(), {5520, 6120, 3375, 465})
        ->readOnly()->border(false)->colours(Colour::LightGreen, Colour::Purple)->arial(18, Bold)->onBaselineOf(bedankt);
    // The runs of spaces put each phrase on a line of its own.
    label(Label1,
          QStringLiteral("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' ')) + QStringLiteral("Fijn zo !")
              + QString(16, QLatin1Char(' ')) + QStringLiteral("Bedankt voor je moeite en ...")
              + QString(10, QLatin1Char(' ')) + QStringLiteral("tot een volgende keer !"),
          {3960, 6600, 4815, 1455})
        ->colours(Colour::LightGreen, Colour::Red)->arial(15.75, Bold)->phrasePerLine(10);
    on(timer(Timer1, 3500), &Timer::timeout, &frmEinde::Timer1_Timer);
}

void frmEinde::Form_Load()
{
    imgKat->setPicture(Picture::load(ContentPaths::picture(QStringLiteral("\\Beeld"), QStringLiteral("\\kat1.gif"))));
}

void frmEinde::Timer1_Timer()
{
    Program::end(0);
}
