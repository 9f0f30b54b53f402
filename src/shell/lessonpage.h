#pragma once

#include "transitions.h"

// The frame every chapter screen shares: the window, the banner, the heading and the
// button at the bottom centre that leaves the screen.
class ChapterScreen : public Form {
    Q_OBJECT
public:
    Ctl<Label> lblReken{this, "lblReken"};
    Ctl<Label> Label2{this, "Label2"};
    Ctl<CommandButton> cmdEinde{this, "cmdEinde"};

protected:
    // Window settings, banner and heading (at 360,720, `headingWidth` twips wide).
    void chapterFrame(const QString& heading, int headingWidth = 11175);

    // "&Verder" or "&Sluiten" at the bottom centre.
    template <class Screen>
    CommandButton* leaveButton(const QString& caption, void (Screen::*handler)())
    {
        CommandButton* b = button(cmdEinde, caption, {5400, 7440, 1455, 615})->arial(15.75);
        on(b, &CommandButton::Click, handler);
        return b;
    }

    // The light-blue button at the bottom left (the word list, or the music on a few screens).
    template <class Screen>
    CommandButton* bottomLeftButton(Ctl<CommandButton>& c, const QString& caption, void (Screen::*handler)())
    {
        CommandButton* b = button(c, caption, {360, 7440, 1335, 615})
                               ->coloured(Colour::LightBlue)->arial(9.75, Layout::Weight::Bold);
        on(b, &CommandButton::Click, handler);
        return b;
    }

    // A blue hint label ("Klik op …") in the heading's colours.
    Label* hint(Ctl<Label>& c, const QString& caption, Layout::Twips where, qreal points = 15.75);

    // The light-yellow reading field: multi-line, read-only, scrolling, red bold text.
    TextBox* readingField(Ctl<TextBox>& c, const QString& text, Layout::Twips where);
};

// A lesson page: the frame, a scrolling body text, two pictures, the word-list button and
// the button that moves on. A page is one row of what differs between pages; the two
// buttons behave alike on every page and live here.
class LessonPage : public ChapterScreen {
    Q_OBJECT
public:
    Ctl<TextBox> Text1{this, "Text1"};
    Ctl<Image> Image1{this, "Image1"};
    Ctl<Image> Image2{this, "Image2"};
    Ctl<CommandButton> cmdLijst{this, "cmdLijst"};

    // A picture built into the page: where, the resource file, whether it has a thin border.
    struct BuiltInPicture {
        Layout::Twips where;
        const char* file;
        bool border = false;
    };

    // Which button holds the focus on a freshly shown page, so Enter presses it.
    enum class First { WordList, Leave };

    struct Row {
        const char* heading;
        int headingWidth = 11175;
        int bodyHeight = 3735;
        BuiltInPicture image1;
        BuiltInPicture image2;
        const char* leaveCaption;  // "&Verder" or "&Sluiten"
        // What "&Verder" or "&Sluiten" does before the page is unloaded: create and show the
        // screen the page leads to, with the sound steps that go with it, in their order.
        void (*leave)();
        First first = First::Leave;
    };

protected:
    explicit LessonPage(const Row& row) : page(row) {}

    // The page's own controls (hint labels, clickable numbers), placed over the pictures.
    virtual void extras() {}

    // A large red number or letter over a drawing: a click plays its sound on the effect player.
    template <class Screen>
    struct SoundLabel {
        Ctl<Label> Screen::*control;
        const char* caption;
        Layout::Twips where;
        const char* sound; // under the media base
    };

    template <class Screen>
    void soundLabels(std::initializer_list<SoundLabel<Screen>> rows)
    {
        for (const SoundLabel<Screen>& row : rows)
            playsOnClick(redLabel(static_cast<Screen*>(this)->*row.control, row.caption, row.where), row.sound);
    }

private:
    void build() final;
    void cmdLijst_Click();
    void cmdEinde_Click();
    Label* redLabel(Ctl<Label>& c, const char* caption, Layout::Twips where);
    void playsOnClick(Label* label, const char* sound);

    const Row page;
};
