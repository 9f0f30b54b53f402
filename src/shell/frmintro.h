#pragma once

#include "form.h"

// The splash screen: the series name and a few notices, for three seconds. Its timer
// shows the introduction, loads the start screen hidden and unloads the splash.
class frmIntro : public Form {
    Q_OBJECT
public:
    Ctl<Frame> FrameIntro{this, "FrameIntro"};
    Ctl<Image> imgKorivel{this, "imgKorivel"};
    Ctl<Label> Label3{this, "Label3"};
    Ctl<Label> Label2{this, "Label2"};
    Ctl<Label> Label4{this, "Label4"};
    Ctl<Label> Label5{this, "Label5"};
    Ctl<Label> lblVersion{this, "lblVersion"};
    Ctl<Label> lblIntro1{this, "lblIntro1"};
    Ctl<Label> lblIntro2{this, "lblIntro2"};
    Ctl<Label> lblIntro3{this, "lblIntro3"};
    Ctl<Label> lblIntro4{this, "lblIntro4"};
    Ctl<Label> lblIntro5{this, "lblIntro5"};
    Ctl<Label> lblVerlo{this, "lblVerlo"};
    Ctl<Timer> Timer1{this, "Timer1"};

    // The splash runs before the start screen exists, so it keeps its own slot.
    QPointer<Form> eenForm;

protected:
    void build() override;

private:
    void Timer1_Timer();
};
