// The program's own fontconfig configuration: every request the screens make ends where the
// system's configuration sends it, and a missing or broken piece of the system does not stop it.

#include "fontconfiguration.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;

// What the toolkit reads back from fontconfig for one request: the font file picked with its
// rendering settings (as a font engine is set up) and the families in fallback order.
struct Answer {
    QString file;
    int antialias = -1, hintStyle = -1, rgba = -1, lcdFilter = -1, autoHint = -1;
    QStringList fallbacks;

    bool operator==(const Answer&) const = default;
};

QString describe(const Answer& a)
{
    return QStringLiteral("%1 aa=%2 hint=%3 rgba=%4 lcd=%5 autohint=%6 | %7")
        .arg(a.file)
        .arg(a.antialias)
        .arg(a.hintStyle)
        .arg(a.rgba)
        .arg(a.lcdFilter)
        .arg(a.autoHint)
        .arg(a.fallbacks.join(QStringLiteral(", ")));
}

Answer ask(FcConfig* config, const QByteArray& request)
{
    Answer a;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(request.constData()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            a.file = QString::fromUtf8(reinterpret_cast<const char*>(file));
        FcBool b;
        if (FcPatternGetBool(match, FC_ANTIALIAS, 0, &b) == FcResultMatch)
            a.antialias = b;
        if (FcPatternGetBool(match, FC_AUTOHINT, 0, &b) == FcResultMatch)
            a.autoHint = b;
        FcPatternGetInteger(match, FC_HINT_STYLE, 0, &a.hintStyle);
        FcPatternGetInteger(match, FC_RGBA, 0, &a.rgba);
        FcPatternGetInteger(match, FC_LCD_FILTER, 0, &a.lcdFilter);
        FcPatternDestroy(match);
    }
    if (FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result)) {
        QSet<QString> seen;
        for (int i = 0; i < sorted->nfont; ++i) {
            FcChar8* family = nullptr;
            if (FcPatternGetString(sorted->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
                continue;
            const QString name = QString::fromUtf8(reinterpret_cast<const char*>(family));
            if (!seen.contains(name.toCaseFolded())) {
                seen.insert(name.toCaseFolded());
                a.fallbacks << name;
            }
        }
        FcFontSetDestroy(sorted);
    }
    FcPatternDestroy(pattern);
    return a;
}

// A face a configuration finds: its file (with the index of the face in it), family, style
// and format.
struct Face {
    QString file, family, style, format;
};

QList<Face> faces(FcConfig* config)
{
    QList<Face> found;
    FcPattern* all = FcPatternCreate();
    FcObjectSet* fields = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, FC_FONTFORMAT, nullptr);
    const auto text = [](FcPattern* p, const char* field) {
        FcChar8* value = nullptr;
        FcPatternGetString(p, field, 0, &value);
        return QString::fromUtf8(reinterpret_cast<const char*>(value));
    };
    if (FcFontSet* set = FcFontList(config, all, fields)) {
        for (int i = 0; i < set->nfont; ++i) {
            int index = 0;
            FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
            found << Face{QStringLiteral("%1:%2").arg(text(set->fonts[i], FC_FILE)).arg(index),
                          text(set->fonts[i], FC_FAMILY), text(set->fonts[i], FC_STYLE),
                          text(set->fonts[i], FC_FONTFORMAT)};
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(fields);
    FcPatternDestroy(all);
    return found;
}

// The files of the faces, sorted; without Type 1 faces unless asked.
QStringList fontFiles(const QList<Face>& faces, bool withType1 = false)
{
    QStringList files;
    for (const Face& f : faces) {
        if (withType1 || f.format != QLatin1String("Type 1"))
            files << f.file;
    }
    files.sort();
    return files;
}

} // namespace

class TestFonts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(system);
        QVERIFY(ours);
    }

    // The system's fonts but Type 1 ones, and of each Type 1 face the same family and style in
    // another format.
    void theSameFontsAreFound()
    {
        const QList<Face> mine = faces(ours.get());
        const QList<Face> theirs = faces(system.get());
        QCOMPARE(fontFiles(mine, true), fontFiles(theirs));
        QSet<QString> styles;
        for (const Face& f : mine)
            styles.insert(f.family + QLatin1Char('/') + f.style);
        for (const Face& f : theirs) {
            if (f.format == QLatin1String("Type 1"))
                QVERIFY2(styles.contains(f.family + QLatin1Char('/') + f.style), qPrintable(f.file));
        }
    }

    // The requests the toolkit makes for the screens (its "Sans Serif", Arial's twin with the
    // file of a font engine, a fallback search with the language), those pictures may make,
    // and the generic families.
    void eachRequestEndsWhereTheSystemSendsIt_data()
    {
        QTest::addColumn<QByteArray>("request");
        const QByteArray bold = ask(system.get(), "Liberation Sans:weight=200").file.toUtf8();
        const QByteArray book = ask(system.get(), "DejaVu Sans").file.toUtf8();
        QTest::newRow("toolkit font") << QByteArray("Sans Serif:slant=0");
        QTest::newRow("toolkit font, italic") << QByteArray("Sans Serif:slant=100");
        QTest::newRow("engine, labels") << "Liberation Sans:pixelsize=43:file=" + bold + ":index=0";
        QTest::newRow("engine, toolkit") << "DejaVu Sans:pixelsize=12:file=" + book + ":index=0";
        QTest::newRow("fallbacks, Dutch") << QByteArray("Liberation Sans:slant=0:lang=nl");
        QTest::newRow("fallbacks, Greek") << QByteArray("Liberation Sans:slant=0:lang=el");
        QTest::newRow("Arial") << QByteArray("Arial:slant=0");
        QTest::newRow("Arial bold") << QByteArray("Arial:pixelsize=20:weight=200");
        QTest::newRow("Helvetica") << QByteArray("Helvetica:slant=0");
        QTest::newRow("Times New Roman") << QByteArray("Times New Roman:slant=0");
        QTest::newRow("Courier New") << QByteArray("Courier New:slant=0");
        QTest::newRow("Symbol") << QByteArray("Symbol:slant=0");
        QTest::newRow("sans-serif") << QByteArray("sans-serif");
        QTest::newRow("serif") << QByteArray("serif");
        QTest::newRow("monospace") << QByteArray("monospace");
        QTest::newRow("no family") << QByteArray(":lang=en");
    }

    void eachRequestEndsWhereTheSystemSendsIt()
    {
        QFETCH(QByteArray, request);
        const Answer expected = ask(system.get(), request);
        const Answer actual = ask(ours.get(), request);
        QVERIFY2(actual == expected,
                 qPrintable(QStringLiteral("\n ours:   %1\n system: %2").arg(describe(actual), describe(expected))));
    }

    void arialAndTheGenericsAreInstalledFonts()
    {
        for (const QByteArray request : {"Arial", "sans-serif", "serif", "monospace", "Sans Serif"}) {
            const Answer a = ask(ours.get(), request);
            QVERIFY2(QFile::exists(a.file), request.constData());
        }
        const QString arial = ask(ours.get(), "Arial").fallbacks.value(0);
        QVERIFY2(arial == QLatin1String("Arial") || arial == QLatin1String("Liberation Sans"), qPrintable(arial));
    }

    // A font folder that is not there and a snippet folder that is not there, or holds a file
    // that is not a configuration: the fonts are still found, and a snippet that can be read
    // still sets how text is drawn.
    void missingOrBrokenPiecesDoNotStopIt()
    {
        const Config bare(FontConfiguration::create(QStringLiteral("/nonexistent/conf.d"),
                                                    {QStringLiteral("/nonexistent/fonts")}),
                          FcConfigDestroy);
        QVERIFY(bare);
        // Without the system's snippets bitmap fonts are no longer turned away: more, not fewer.
        const QStringList found = fontFiles(faces(bare.get()));
        for (const QString& file : fontFiles(faces(system.get())))
            QVERIFY2(found.contains(file), qPrintable(file));
        QCOMPARE(ask(bare.get(), "Arial").file, ask(system.get(), "Arial").file);

        QTemporaryDir snippets;
        QVERIFY(snippets.isValid());
        QFile broken(snippets.filePath(QStringLiteral("10-broken.conf")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("<fontconfig><match target=\"pattern\"><edit name=");
        broken.close();
        QFile medium(snippets.filePath(QStringLiteral("10-hinting-medium.conf")));
        QVERIFY(medium.open(QIODevice::WriteOnly));
        medium.write("<?xml version=\"1.0\"?><fontconfig><match target=\"pattern\">"
                   "<edit name=\"hintstyle\" mode=\"append\"><const>hintmedium</const></edit></match></fontconfig>");
        medium.close();
        const Config chosen(FontConfiguration::create(snippets.path()), FcConfigDestroy);
        QVERIFY(chosen);
        QCOMPARE(ask(chosen.get(), "Arial").file, ask(system.get(), "Arial").file);
        QCOMPARE(ask(chosen.get(), "Arial").hintStyle, FC_HINT_MEDIUM);
    }

private:
    Config system{FcInitLoadConfigAndFonts(), FcConfigDestroy};
    Config ours{FontConfiguration::create(), FcConfigDestroy};
};

QTEST_GUILESS_MAIN(TestFonts)
#include "test_fonts.moc"
