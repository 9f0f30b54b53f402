#include "frmorkest6e6.h"

#include "frmorkest6e4.h"

using Layout::Weight::Bold;

frmOrkest6e6::frmOrkest6e6()
    : LessonPage({
          .heading = "Een woordje uitleg over het STEMMEN :",
          .image1 = {{7680, 5160, 3255, 2295}, "frmorkest6e6.Image1.gif"},
          .image2 = {{1920, 5160, 3255, 2895}, "frmorkest6e6.Image2.gif", true},
          .leaveCaption = "&Sluiten",
          .next = [] { Go::createAndShow<frmOrkest6e4>(); },
          .leaving = Leaving::StopEffectMusicBack,
      })
{
}

// A to D in a column left of the drawing, E to G right of it.
void frmOrkest6e6::extras()
{
    hint(Label1, QStringLiteral("Klik op het RODE letter om de toon van die stemvork te beluisteren"),
         {5400, 5160, 1935, 2175});
    const auto letter = [this](Ctl<Label>& c, Layout::Twips where, void (frmOrkest6e6::*handler)()) {
        on(label(c, c.name().right(1), where)->colours(Colour::LightGreen, Colour::Red)->arial(27.75, Bold),
           &Label::Click, handler);
    };
    letter(lblA, {7320, 5160, 495, 735}, &frmOrkest6e6::lblA_Click);
    letter(lblB, {7320, 5880, 495, 735}, &frmOrkest6e6::lblB_Click);
    letter(lblC, {7320, 6600, 495, 735}, &frmOrkest6e6::lblC_Click);
    letter(lblD, {7320, 7320, 495, 615}, &frmOrkest6e6::lblD_Click);
    letter(lblE, {11040, 5160, 615, 735}, &frmOrkest6e6::lblE_Click);
    letter(lblF, {11040, 5880, 495, 735}, &frmOrkest6e6::lblF_Click);
    letter(lblG, {11040, 6600, 495, 735}, &frmOrkest6e6::lblG_Click);
    hint(Label3, QStringLiteral("zo'n trilling klinkt niet erg luid, dus moet je zeer goed luisteren !"),
         {7920, 7440, 3855, 615}, 12);
}

void frmOrkest6e6::lblA_Click() { Muziek::SpeelEffect(QStringLiteral("\\Geluid\\stemvorka.mid")); }
void frmOrkest6e6::lblB_Click() { Muziek::SpeelEffect(QStringLiteral("\\Geluid\\stemvorkb.mid")); }
void frmOrkest6e6::lblC_Click() { Muziek::SpeelEffect(QStringLiteral("\\Geluid\\stemvorkc.mid")); }
void frmOrkest6e6::lblD_Click() { Muziek::SpeelEffect(QStringLiteral("\\Geluid\\stemvorkd.mid")); }
void frmOrkest6e6::lblE_Click() { Muziek::SpeelEffect(QStringLiteral("\\Geluid\\stemvorke.mid")); }
void frmOrkest6e6::lblF_Click() { Muziek::SpeelEffect(QStringLiteral("\\Geluid\\stemvorkf.mid")); }
void frmOrkest6e6::lblG_Click() { Muziek::SpeelEffect(QStringLiteral("\\Geluid\\stemvorkg.mid")); }
