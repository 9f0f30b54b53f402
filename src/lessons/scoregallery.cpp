#include "scoregallery.h"

#include "contentpictures.h"

namespace {

constexpr Layout::Twips ThreeTall[] = {
    {360, 1320, 3735, 6015},
    {4080, 1320, 3735, 6015},
    {7800, 1320, 3735, 6015},
};

constexpr Layout::Twips Four[] = {
    {360, 1320, 5655, 3735}, // top left, large
    {360, 5160, 5655, 2175}, // bottom left, wide
    {6120, 1320, 5415, 2175}, // top right, wide
    {6120, 3600, 5415, 3735}, // bottom right, large
};

} // namespace

void ScoreGallery::build()
{
    chapterFrame(QStringLiteral("Enkele voorbeelden van (oude tot zéér oude) partituren."), 11055);
    Ctl<Image>* frames[] = {&img1, &img2, &img3, &img4};
    const bool four = gallery.frames == Frames::Four;
    for (int i = 0; i < (four ? 4 : 3); ++i)
        image(*frames[i], four ? Four[i] : ThreeTall[i])->stretch()->border();
    leaveButton(QString::fromLatin1(gallery.leaveCaption), &ScoreGallery::cmdEinde_Click);
}

void ScoreGallery::Form_Load()
{
    Ctl<Image>* frames[] = {&img1, &img2, &img3, &img4};
    QList<ContentPictures::Shown> scores;
    for (int i = 0; i < 4 && gallery.files[i]; ++i)
        scores.append({*frames[i], QString::fromLatin1(gallery.files[i])});
    ContentPictures::load(QStringLiteral("\\Beeld"), scores);
}

void ScoreGallery::cmdEinde_Click()
{
    gallery.next();
    unload();
}
