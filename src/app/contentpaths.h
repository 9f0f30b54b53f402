#pragma once

#include <QString>

// Content files are named relative to one of two bases, with a backslash standing for
// the directory separator ("\Beeld" + "\kat1.gif").
namespace ContentPaths {

// The directory that holds the program file, found whatever bytes its path holds (the
// path may then be relative to the working directory, or lead through a handle).
QString programFolder();

// The program's folder: base of every picture loaded at run time.
QString pictureBase();

// The working directory at the moment of use: base of every sound file and the word list.
QString mediaBase();

// A picture file loaded at run time: picture base + folder + name ("\Beeld2", "\pianola2.gif").
QString picture(const QString& folder, const QString& name);

// Plain concatenation of a base and a relative name, each backslash becoming '/'.
// At the root the result has a doubled separator, which the file system reads as one.
QString join(const QString& base, const QString& relative);

// The name of the ordinary, non-hidden file at `path` as the file system stores it
// (without its folder), or empty text when there is none. On a file system that ignores
// letter case this is the stored spelling, which may differ from the one asked for.
QString storedFileName(const QString& path);

} // namespace ContentPaths
