#pragma once

#include <QByteArray>
#include <QImage>

// GIF files as our pictures are: one image filling the picture, a colour table, nothing
// transparent, nothing interlaced. Qt's reader spends five times the instructions on such a
// file (some 90 a pixel against 18 here); the splash's picture alone was a sixth of the work
// before its window could appear.
namespace gif {

// Whether every block of the file is there, up to its trailer: the header, the colour
// tables, each extension and image with all its data sub-blocks. Bytes after the trailer are
// not looked at (a tool may pad a file, or a transfer add a line break); they do not belong to
// the picture.
bool complete(const QByteArray& bytes);

// The first image of a plain file as Qt's reader gives it (32-bit RGB, pixel for pixel), or a
// null image for anything else: transparency, interlacing, an image smaller than the picture,
// a pixel with no colour, a code out of place, too few or too many pixels, or a picture over
// `maxBytes` decoded. Such files are left to Qt's reader, which has its own ways with them.
QImage readPlain(const QByteArray& bytes, qsizetype maxBytes);

} // namespace gif
