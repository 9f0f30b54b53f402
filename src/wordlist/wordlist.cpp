#include "wordlist.h"

#include "contentfile.h"
#include "contentpaths.h"

#include <algorithm>

namespace WordList {

namespace {

// Windows-1252, the code page the word list is written in. Rows of sixteen bytes, 0x00 to
// 0xF0. It equals Latin-1 except for 0x80-0x9F, which hold typography ("…" is 0x85, "€"
// 0x80). The five bytes that code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// stand for the control character of the same number, as Windows itself decodes them: one
// byte still gives one character, and no byte of a damaged file is lost or refused.
constexpr char16_t Windows1252[256] = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x000E, 0x000F,
    0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017, 0x0018, 0x0019, 0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F,
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

constexpr char Separator = '|';

// Ours is some 12 kB. The file is read whole on the UI thread each time the list opens; a
// bound far above it (10,000 entries open in a few milliseconds, and 500,000 one-letter lines
// still within a third of a second) keeps a stray file of gigabytes or an endless device from
// freezing the screen while it fills memory.
constexpr qint64 MaxFileBytes = 2 * 1024 * 1024;

// Ours are at most some 20 and 250 characters. The list lays out and elides every entry
// it paints and the meaning field wraps its whole text: a word of a megabyte (a line that
// lost its breaks, a file of zeros left by a crash) froze the screen for seconds a key.
constexpr qsizetype MaxWordLength = 100;
constexpr qsizetype MaxMeaningLength = 2000;

const QByteArrayView ByteOrderMark("\xEF\xBB\xBF");

bool endsLine(char c)
{
    return c == '\r' || c == '\n';
}

// A field as text, cut to `limit` characters. Only as many bytes are decoded as can make
// them: at most four a character in UTF-8, one in Windows-1252.
QString field(QByteArrayView bytes, bool utf8, qsizetype limit)
{
    if (!utf8)
        return fromWindows1252(bytes.first(std::min(bytes.size(), limit)));
    QString text = QString::fromUtf8(bytes.first(std::min(bytes.size(), 4 * limit)));
    if (text.size() > limit) {
        // Never half a character: a pair of UTF-16 units stays whole or goes.
        text.truncate(text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit);
    }
    return text;
}

} // namespace

QString path()
{
    return ContentPaths::join(ContentPaths::mediaBase(), QStringLiteral("\\Data\\Lijst.txt"));
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = Windows1252[static_cast<unsigned char>(bytes[i])];
    return text;
}

Entries parse(QByteArrayView bytes)
{
    // A file that is valid UTF-8 throughout was saved that way (today's editors do, often
    // with a byte-order mark); any other is Windows-1252, as ours is. A Windows-1252 text
    // with letters above 127 is practically never valid UTF-8 by chance: each such letter
    // would have to be followed by the right continuation bytes.
    const bool utf8 = bytes.isValidUtf8();
    if (utf8 && bytes.startsWith(ByteOrderMark))
        bytes = bytes.sliced(ByteOrderMark.size());

    Entries entries;
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    // Every line break ends a line, so a final break adds no empty entry. CR LF is the
    // file's own break; a lone LF or a lone CR ends a line as well, because a file edited
    // on another system (or by an editor that keeps that system's habits) would otherwise
    // read as one enormous entry with the line breaks inside its word.
    while (start < size) {
        qsizetype end = start;
        while (end < size && !endsLine(bytes[end]))
            ++end;
        const QByteArrayView line = bytes.sliced(start, end - start);
        start = end + 1;
        if (end + 1 < size && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++start;

        // An empty line is no entry: it has no word to find and no meaning to show (LF CR
        // breaks and blank lines at the end leave them).
        if (line.isEmpty())
            continue;

        // Word up to the first "|", meaning up to the second; further fields are dropped.
        // A line without "|" becomes a word with an empty meaning, so both lists keep
        // growing together.
        const qsizetype first = line.indexOf(Separator);
        if (first < 0) {
            entries.words.append(field(line, utf8, MaxWordLength));
            entries.meanings.append(QString());
        } else {
            qsizetype second = line.indexOf(Separator, first + 1);
            if (second < 0)
                second = line.size();
            entries.words.append(field(line.first(first), utf8, MaxWordLength));
            entries.meanings.append(field(line.sliced(first + 1, second - first - 1), utf8, MaxMeaningLength));
        }
    }
    return entries;
}

Entries read(const QString& path)
{
    return parse(ContentFile::read(path, MaxFileBytes));
}

} // namespace WordList
