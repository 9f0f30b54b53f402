#pragma once

#include "lessonpage.h"

// One screen of the score gallery: three tall frames or four, each showing a score read
// from the folder Beeld every time the screen loads, so a replaced file shows at once.
class ScoreGallery : public ChapterScreen {
    Q_OBJECT
public:
    Ctl<Image> img1{this, "img1"};
    Ctl<Image> img2{this, "img2"};
    Ctl<Image> img3{this, "img3"};
    Ctl<Image> img4{this, "img4"};

    enum class Frames { ThreeTall, Four };

    struct Row {
        Frames frames;
        const char* files[4]; // "\partit01.gif" …; the fourth is empty on three-frame screens
        const char* leaveCaption;
        void (*next)();
    };

protected:
    explicit ScoreGallery(const Row& row) : gallery(row) {}

private:
    void build() final;
    void Form_Load() final;
    void cmdEinde_Click();

    const Row gallery;
};
