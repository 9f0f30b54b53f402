#pragma once

// Standard MIDI files made on the spot, too big to keep in the tree.

#include <QByteArray>

// A valid one-track file of `notes` short notes one tick apart: eight bytes a note, so a
// million notes make a file of 8 MB.
inline QByteArray manyNotesMidi(int notes)
{
    const auto be32 = [](quint32 v) {
        const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(b, 4);
    };
    QByteArray track;
    track.reserve(qsizetype(notes) * 8 + 4);
    for (int i = 0; i < notes; ++i) {
        const char key = char(48 + i % 24);
        const char note[8] = {0x00, char(0x90), key, 0x50, 0x01, char(0x80), key, 0x00};
        track.append(note, 8);
    }
    track.append("\x00\xFF\x2F\x00", 4);
    return QByteArray("MThd") + be32(6) + QByteArray("\x00\x00\x00\x01\x01\xE0", 6) + QByteArray("MTrk")
        + be32(quint32(track.size())) + track;
}
