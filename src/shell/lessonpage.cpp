#include "lessonpage.h"

#include "builtin.h"
#include "frmlijst.h"
#include "muziek.h"
#include "returncodes.h"
#include "toonland.h"

using Layout::Weight::Bold;

void ChapterScreen::chapterFrame(const QString& heading, int headingWidth)
{
    caption(Toonland::Caption);
    backColour(Colour::LightGreen);
    label(lblReken, Toonland::Banner, {360, 0, 11175, 735})
        ->colours(Colour::LightGreen, Colour::Blue)->arial(27.75, Bold);
    label(Label2, heading, {360, 720, headingWidth, 495})
        ->colours(Colour::LightGreen, Colour::DarkGreen)->arial(18, Bold);
}

Label* ChapterScreen::hint(Ctl<Label>& c, const QString& caption, Layout::Twips where, qreal points)
{
    return label(c, caption, where)->colours(Colour::LightGreen, Colour::Blue)->arial(points, Bold);
}

TextBox* ChapterScreen::readingField(Ctl<TextBox>& c, const QString& text, Layout::Twips where)
{
    return textBox(c, text, where, TextBox::MultiLine)
        ->readOnly()->verticalScrollBar()->border(true)->colours(Colour::LightYellow, Colour::Red)->arial(14.25, Bold);
}

void LessonPage::build()
{
    chapterFrame(QString::fromUtf8(page.heading), page.headingWidth);
    const QString type = QString::fromLatin1(metaObject()->className()).toLower();
    readingField(Text1, BuiltIn::text(type + QStringLiteral(".Text1")), {360, 1320, 11175, page.bodyHeight});
    for (auto [control, picture] : {std::pair{&Image1, &page.image1}, std::pair{&Image2, &page.image2}}) {
        Image* shown = image(*control, picture->where)->stretch()->picture(BuiltIn::picture(QString::fromLatin1(picture->file)));
        if (picture->border)
            shown->border();
    }
    extras();
    bottomLeftButton(cmdLijst, QStringLiteral("&WOORDEN- LIJST"), &LessonPage::cmdLijst_Click);
    leaveButton(QString::fromLatin1(page.leaveCaption), &LessonPage::cmdEinde_Click);
    if (page.first == First::WordList)
        tabOrder({cmdLijst, cmdEinde, Text1});
    else
        tabOrder({cmdEinde, cmdLijst, Text1});
}

// Side trip: the word list comes up first, then the page leaves its return code for the
// list's "Sluiten", then the page is hidden.
void LessonPage::cmdLijst_Click()
{
    Go::createAndShow<frmLijst>();
    start().txtLijst->setText(ReturnCodes::of(*this));
    hide();
}

void LessonPage::cmdEinde_Click()
{
    page.leave();
    unload();
}

Label* LessonPage::redLabel(Ctl<Label>& c, const char* caption, Layout::Twips where)
{
    return label(c, QString::fromLatin1(caption), where)->colours(Colour::LightGreen, Colour::Red)->arial(27.75, Bold);
}

// A second click, on the same label or another, starts the sound again from its beginning.
void LessonPage::playsOnClick(Label* label, const char* sound)
{
    connect(label, &Label::Click, this, [sound] {
        Program::dispatch([sound] { Muziek::SpeelEffect(QString::fromLatin1(sound)); });
    });
}
