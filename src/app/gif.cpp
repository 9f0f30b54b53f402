#include "gif.h"

#include <array>
#include <cstdint>
#include <vector>

namespace gif {

namespace {

constexpr qsizetype ScreenDescriptorEnd = 13;
constexpr qsizetype ImageDescriptor = 9;
constexpr uchar Trailer = 0x3B;
constexpr uchar Extension = 0x21;
constexpr uchar Image = 0x2C;
constexpr uchar GraphicControl = 0xF9;

// The bytes of a colour table following a descriptor with these flags.
qsizetype colourTableBytes(uchar flags)
{
    return flags & 0x80 ? 3 * (qsizetype(2) << (flags & 7)) : 0;
}

// Steps `i` over a run of data sub-blocks, each its length and its bytes, ended by a length
// of zero; false when the bytes end first.
bool skipSubBlocks(const uchar* d, qsizetype size, qsizetype& i)
{
    while (i < size && d[i] != 0)
        i += 1 + d[i];
    return i++ < size;
}

} // namespace

bool complete(const QByteArray& bytes)
{
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < ScreenDescriptorEnd)
        return false;
    qsizetype i = ScreenDescriptorEnd + colourTableBytes(d[10]);
    bool anImage = false;
    while (i < size) {
        switch (d[i++]) {
        case Trailer:
            return anImage;
        case Extension: // its label, then its sub-blocks
            if (++i > size || !skipSubBlocks(d, size, i))
                return false;
            break;
        case Image: { // descriptor, local colour table, LZW code size, sub-blocks
            if (i + ImageDescriptor > size)
                return false;
            i += ImageDescriptor + colourTableBytes(d[i + 8]);
            if (++i > size || !skipSubBlocks(d, size, i))
                return false;
            anImage = true;
            break;
        }
        default:
            return false;
        }
    }
    return false;
}

QImage readPlain(const QByteArray& bytes, qsizetype maxBytes)
{
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    if (size < ScreenDescriptorEnd || (!bytes.startsWith("GIF87a") && !bytes.startsWith("GIF89a")))
        return {};
    const int width = d[6] | d[7] << 8;
    const int height = d[8] | d[9] << 8;
    if (width == 0 || height == 0 || qsizetype(width) * height * 4 > maxBytes)
        return {};

    std::array<QRgb, 256> colours{};
    int colourCount = 0;
    qsizetype i = ScreenDescriptorEnd;
    const auto readColours = [&](uchar flags) {
        const qsizetype tableBytes = colourTableBytes(flags);
        if (i + tableBytes > size)
            return false;
        colourCount = int(tableBytes / 3);
        for (int c = 0; c < colourCount; ++c, i += 3)
            colours[c] = qRgb(d[i], d[i + 1], d[i + 2]);
        return true;
    };
    if ((d[10] & 0x80) && !readColours(d[10]))
        return {};

    // The blocks before the first image: only a graphic control naming a transparent colour
    // matters to its pixels.
    for (;;) {
        if (i >= size)
            return {};
        const uchar block = d[i++];
        if (block == Image)
            break;
        if (block != Extension || i >= size)
            return {};
        const uchar label = d[i++];
        if (label == GraphicControl && (i + 1 >= size || d[i] != 4 || (d[i + 1] & 1)))
            return {};
        if (!skipSubBlocks(d, size, i))
            return {};
    }
    if (i + ImageDescriptor > size)
        return {};
    const auto u16 = [&](qsizetype at) { return d[at] | d[at + 1] << 8; };
    const uchar imageFlags = d[i + 8];
    if (u16(i) != 0 || u16(i + 2) != 0 || u16(i + 4) != width || u16(i + 6) != height || (imageFlags & 0x40))
        return {};
    i += ImageDescriptor;
    if ((imageFlags & 0x80) && !readColours(imageFlags))
        return {};
    if (colourCount == 0 || i >= size)
        return {};
    const int rootBits = d[i++];
    if (rootBits < 2 || rootBits > 8)
        return {};

    // The image's data sub-blocks in one run.
    std::vector<uchar> data;
    data.reserve(size_t(size - i));
    while (i < size && d[i] != 0) {
        const qsizetype length = d[i++];
        if (i + length > size)
            return {};
        data.insert(data.end(), d + i, d + i + length);
        i += length;
    }
    if (i >= size)
        return {};

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull() || image.bytesPerLine() != qsizetype(width) * 4)
        return {};
    auto* out = reinterpret_cast<QRgb*>(image.bits());
    QRgb* const outEnd = out + qsizetype(width) * height;

    // The LZW table needs no strings of its own: a code stands for pixels already written,
    // the string of the code before it and the first pixel after (RGB32 rows follow each other
    // without a gap). So each code keeps where those pixels start and how many there are, and
    // writing it is a copy from further back in the picture.
    constexpr int MaxCodes = 4096;
    std::array<uint32_t, MaxCodes> start;
    std::array<uint16_t, MaxCodes> length;
    QRgb* const origin = out;
    const int clear = 1 << rootBits;
    const int end = clear + 1;
    int codeBits = rootBits + 1;
    int next = clear + 2;
    const QRgb* previous = nullptr; // the last code's pixels, none after a clear code
    int previousLength = 0;
    uint64_t bitBuffer = 0;
    int bitCount = 0;
    size_t read = 0;
    for (;;) {
        while (bitCount < codeBits && read < data.size()) {
            bitBuffer |= uint64_t(data[read++]) << bitCount;
            bitCount += 8;
        }
        if (bitCount < codeBits)
            break; // the data ends without its end code
        const int code = int(bitBuffer & ((1u << codeBits) - 1));
        bitBuffer >>= codeBits;
        bitCount -= codeBits;
        if (code == clear) {
            codeBits = rootBits + 1;
            next = clear + 2;
            previous = nullptr;
            continue;
        }
        if (code == end)
            break;
        QRgb* const here = out;
        if (code < clear) {
            if (code >= colourCount || out == outEnd)
                return {}; // a pixel with no colour in the table, or one too many
            *out++ = colours[code];
        } else if (!previous) {
            return {}; // after a clear code only a single pixel is known
        } else if (code < next) {
            const int n = length[code];
            if (outEnd - out < n)
                return {};
            const QRgb* from = origin + start[code]; // ends before `here`
            for (int k = 0; k < n; ++k)
                out[k] = from[k];
            out += n;
        } else if (code == next && next < MaxCodes) {
            // The code being defined: the last code's pixels and their own first one again.
            if (outEnd - out <= previousLength)
                return {};
            for (int k = 0; k < previousLength; ++k)
                out[k] = previous[k];
            out[previousLength] = previous[0];
            out += previousLength + 1;
        } else {
            return {};
        }
        if (previous && next < MaxCodes) {
            start[next] = uint32_t(previous - origin);
            length[next] = uint16_t(previousLength + 1);
            ++next;
            if (next == 1 << codeBits && codeBits < 12)
                ++codeBits;
        }
        previous = here;
        previousLength = int(out - here);
    }
    if (out != outEnd)
        return {};
    return image;
}

} // namespace gif
