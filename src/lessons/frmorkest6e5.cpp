#include "frmorkest6e5.h"

#include "frmorkest6e6.h"

using Layout::Weight::Bold;

frmOrkest6e5::frmOrkest6e5()
    : LessonPage({
          .heading = "Een woordje uitleg over het STEMMEN :",
          .image1 = {{8040, 5160, 3495, 3015}, "frmorkest6e5.Image1.gif"},
          .image2 = {{1920, 5160, 3255, 2895}, "frmorkest6e5.Image2.gif", true},
          .leaveCaption = "&Verder",
          .next = [] { Go::createAndShow<frmOrkest6e6>(); },
          .leaving = Leaving::StopEffect,
      })
{
}

// The numbers stand around the drawing, partly over its edges.
void frmOrkest6e5::extras()
{
    hint(Label1, QStringLiteral("Klik op het RODE getal om het geluid van die metronoom te beluisteren"),
         {5280, 5160, 2295, 1935});
    const auto number = [this](Ctl<Label>& c, const char* caption, Layout::Twips where, void (frmOrkest6e5::*handler)()) {
        on(label(c, QString::fromLatin1(caption), where)->colours(Colour::LightGreen, Colour::Red)->arial(27.75, Bold),
           &Label::Click, handler);
    };
    number(lbl40, "40", {7920, 5400, 615, 735}, &frmOrkest6e5::lbl40_Click);
    number(lbl90, "90", {10080, 5040, 615, 735}, &frmOrkest6e5::lbl90_Click);
    number(lbl190, "190", {10680, 6240, 975, 735}, &frmOrkest6e5::lbl190_Click);
    number(lbl240, "240", {10560, 7080, 975, 735}, &frmOrkest6e5::lbl240_Click);
}

// "90" and "190" play the recordings at 92 and 192 beats a minute.
void frmOrkest6e5::lbl40_Click() { Muziek::SpeelEffect(QStringLiteral("\\Geluid\\metronoom40.mid")); }
void frmOrkest6e5::lbl90_Click() { Muziek::SpeelEffect(QStringLiteral("\\Geluid\\metronoom92.mid")); }
void frmOrkest6e5::lbl190_Click() { Muziek::SpeelEffect(QStringLiteral("\\Geluid\\metronoom192.mid")); }
void frmOrkest6e5::lbl240_Click() { Muziek::SpeelEffect(QStringLiteral("\\Geluid\\metronoom240.mid")); }
