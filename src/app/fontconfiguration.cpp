#include "fontconfiguration.h"

#include <QDir>
#include <QFile>

// Why the program brings its own fontconfig configuration: the system's (fonts.conf and some
// fifty files in conf.d) costs about 24 million instructions to parse at every start, far more
// than anything else before the first window, and nearly all of it is rules for scripts,
// families and desktops these screens never ask for. They ask for Arial (or Liberation Sans,
// its metric twin, which the package depends on) and for the toolkit's "Sans Serif"; pictures
// may name Times New Roman, Courier New or Symbol. So the configuration below keeps:
//  - the system's font folders and cache folders, and its rejected files: the same fonts are
//    found, from the caches the system keeps, except Type 1 fonts. The PostScript families
//    come as Type 1 twice over and as OpenType once (Debian's URW fonts: 70 of some 140 faces
//    on a usual desktop); the system answers every request with the OpenType faces, and the
//    Type 1 copies only made each font lookup and the toolkit's font list twice as long;
//  - the family rules those requests pass through, copied from the system's files in their
//    order (spelling aliases, metric twins, each family's generic, the generics' preferred
//    families), so each request ends at the same font with the same fallbacks after it;
//  - the system's rendering choices (anti-aliasing, hinting style, sub-pixel order, LCD
//    filter, bitmap fonts), read from the system's own small files for them, so text is drawn
//    as the rest of the desktop draws it.
// A user's own ~/.config/fontconfig is not read: nothing on these screens is meant to follow it,
// and it would bring back the cost for users who have one.
namespace FontConfiguration {

namespace {

const char* const Folders = R"(
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
)";

const char* const Rules = R"(
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
  <selectfont><rejectfont><glob>*.dpkg-tmp</glob><glob>*.dpkg-new</glob>
    <pattern><patelt name="fontformat"><string>Type 1</string></patelt></pattern></rejectfont></selectfont>

  <match target="pattern">
    <test qual="any" name="family"><string>mono</string></test>
    <edit name="family" mode="assign" binding="same"><string>monospace</string></edit>
  </match>
  <match target="pattern">
    <test qual="any" name="family"><string>sans serif</string></test>
    <edit name="family" mode="assign" binding="same"><string>sans-serif</string></edit>
  </match>
  <match target="pattern">
    <test qual="any" name="family"><string>sans</string></test>
    <edit name="family" mode="assign" binding="same"><string>sans-serif</string></edit>
  </match>

  <alias binding="same"><family>Liberation Sans</family><default><family>Arial</family></default></alias>
  <alias binding="same"><family>Liberation Serif</family><default><family>Times New Roman</family></default></alias>
  <alias binding="same"><family>Liberation Mono</family><default><family>Courier New</family></default></alias>
  <alias binding="same"><family>Helvetica</family><default><family>Arial</family></default></alias>
  <alias binding="same"><family>Times</family><default><family>Times New Roman</family></default></alias>
  <alias binding="same"><family>Courier</family><default><family>Courier New</family></default></alias>
  <alias><family>Arial</family><default><family>Helvetica</family></default></alias>
  <alias><family>Times New Roman</family><default><family>Times</family></default></alias>
  <alias><family>Courier New</family><default><family>Courier</family></default></alias>
  <alias binding="same"><family>Arial</family><accept><family>Liberation Sans</family></accept></alias>
  <alias binding="same"><family>Times New Roman</family><accept><family>Liberation Serif</family></accept></alias>
  <alias binding="same"><family>Courier New</family><accept><family>Liberation Mono</family></accept></alias>
  <alias binding="same"><family>Helvetica</family><accept><family>Nimbus Sans</family></accept></alias>
  <alias binding="same"><family>Times</family><accept><family>Nimbus Roman</family></accept></alias>
  <alias binding="same"><family>Courier</family><accept><family>Nimbus Mono PS</family></accept></alias>
  <alias binding="same"><family>Symbol</family><accept><family>Standard Symbols PS</family></accept></alias>

  <alias><family>Arial</family><default><family>sans-serif</family></default></alias>
  <alias><family>Helvetica</family><default><family>sans-serif</family></default></alias>
  <alias><family>Liberation Sans</family><default><family>sans-serif</family></default></alias>
  <alias><family>DejaVu Sans</family><default><family>sans-serif</family></default></alias>
  <alias><family>Nimbus Sans</family><default><family>sans-serif</family></default></alias>
  <alias><family>Times New Roman</family><default><family>serif</family></default></alias>
  <alias><family>Times</family><default><family>serif</family></default></alias>
  <alias><family>Liberation Serif</family><default><family>serif</family></default></alias>
  <alias><family>DejaVu Serif</family><default><family>serif</family></default></alias>
  <alias><family>Nimbus Roman</family><default><family>serif</family></default></alias>
  <alias><family>Courier New</family><default><family>monospace</family></default></alias>
  <alias><family>Courier</family><default><family>monospace</family></default></alias>
  <alias><family>Liberation Mono</family><default><family>monospace</family></default></alias>
  <alias><family>DejaVu Sans Mono</family><default><family>monospace</family></default></alias>
  <alias><family>Nimbus Mono PS</family><default><family>monospace</family></default></alias>

  <match target="pattern">
    <test qual="all" name="family" compare="not_eq"><string>sans-serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>monospace</string></test>
    <edit name="family" mode="append_last"><string>sans-serif</string></edit>
  </match>

  <alias><family>sans-serif</family><prefer><family>DejaVu LGC Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>DejaVu LGC Serif</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>DejaVu LGC Sans Mono</family></prefer></alias>
  <alias><family>sans-serif</family><prefer>
    <family>Noto Sans</family><family>DejaVu Sans</family><family>Verdana</family><family>Arial</family>
    <family>Nimbus Sans</family><family>Helvetica</family>
    <family>URW Gothic</family><family>Nimbus Sans Narrow</family></prefer></alias>
  <alias><family>serif</family><prefer>
    <family>Noto Serif</family><family>DejaVu Serif</family><family>Times New Roman</family>
    <family>Nimbus Roman</family><family>Times</family>
    <family>URW Bookman</family><family>C059</family><family>P052</family><family>Standard Symbols PS</family></prefer></alias>
  <alias><family>monospace</family><prefer>
    <family>Noto Sans Mono</family><family>DejaVu Sans Mono</family><family>Courier New</family>
    <family>Nimbus Mono PS</family><family>Courier</family></prefer></alias>
)";

// The system's rendering choices: the files a distribution links into conf.d to switch
// anti-aliasing, hinting, sub-pixel order and the autohinter (10-), the LCD filter (11-) and
// bitmap fonts (70-), each a few lines long.
QStringList renderingSnippets(const QString& folder)
{
    QStringList files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("10-*.conf"), QStringLiteral("11-*.conf"),
                                              QStringLiteral("70-*.conf")},
                                             QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

} // namespace

FcConfig* create(const QString& snippets, const QStringList& moreFolders)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<fontconfig>";
    xml += Folders;
    for (const QString& folder : moreFolders)
        xml += "  <dir>" + folder.toHtmlEscaped().toUtf8() + "</dir>\n";
    xml += Rules;
    xml += "</fontconfig>\n";

    FcConfig* config = FcConfigCreate();
    if (!config)
        return nullptr;
    const bool ok = FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.constData()), FcTrue);
    // A snippet that cannot be read is passed over, as the system's own configuration does.
    for (const QString& file : renderingSnippets(snippets))
        FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(QFile::encodeName(file).constData()), FcTrue);
    if (!ok || !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

void install()
{
    FcConfig* config = create();
    if (!config) {
        FcInit();
        return;
    }
    FcConfigSetCurrent(config); // takes a reference of its own
    FcConfigDestroy(config);
}

} // namespace FontConfiguration
