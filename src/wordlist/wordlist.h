#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// The word-list file "\Data\Lijst.txt" under the media base: one entry a line, the word
// and its meaning separated by "|", in Windows-1252 (or UTF-8, when the whole file is valid
// UTF-8, with or without a byte-order mark). Read anew by every word-list screen.
namespace WordList {

// The two lists side by side: meanings[i] belongs to words[i], always as many of each.
struct Entries {
    QStringList words;
    QStringList meanings;
};

// Where the word list lives: media base + "\Data\Lijst.txt", at the moment of asking.
QString path();

// Reads and splits the file at `path`. A file that is missing, is no ordinary file, is
// larger than any word list (2 MB) or cannot be read is a platform failure naming the path
// (PlatformFailure).
Entries read(const QString& path);

// The same from bytes already read. Empty lines give no entry; a word is cut after 100
// characters and a meaning after 2000.
Entries parse(QByteArrayView bytes);

// One byte, one character: the bytes as Windows-1252 text.
QString fromWindows1252(QByteArrayView bytes);

} // namespace WordList
