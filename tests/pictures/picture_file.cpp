// Raw checks of the committed pictures' file formats.
#include "picture_file.h"

#include <QFile>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace pictures {
namespace {

// Minimal LZW decoder for the first image of a GIF, to read back the pixel indices.
std::vector<int> decodeLzw(const QByteArray& data, int minCodeSize)
{
    std::vector<int> out;
    // Codes below clear stand for single palette indices. With clear and stop taken, the first
    // free code is clear + 2.
    const int clear = 1 << minCodeSize, stop = clear + 1;
    std::vector<std::vector<int>> table;
    auto reset = [&] {
        table.assign(clear + 2, {});
        for (int i = 0; i < clear; ++i) table[i] = {i};
    };
    reset();
    // Codes start one bit wider than the minimum, e.g. 9 bits for a minimum code size of 8.
    int codeSize = minCodeSize + 1;
    int bitPos = 0;
    std::vector<int> prev;
    const int totalBits = data.size() * 8;
    // Reads each code least significant bit first across byte boundaries, and stops when too few
    // bits remain for a whole code.
    while (bitPos + codeSize <= totalBits) {
        int code = 0;
        for (int i = 0; i < codeSize; ++i, ++bitPos)
            code |= ((quint8(data[bitPos / 8]) >> (bitPos % 8)) & 1) << i;
        if (code == clear) { reset(); codeSize = minCodeSize + 1; prev.clear(); continue; }
        if (code == stop) break;
        std::vector<int> entry;
        // A code just past the table yields the previous entry plus that entry's first index. With
        // no previous entry the stream cannot be read on, so decoding stops.
        if (code < int(table.size())) entry = table[code];
        else if (!prev.empty()) { entry = prev; entry.push_back(prev[0]); }
        else break;
        out.insert(out.end(), entry.begin(), entry.end());
        // Nothing is added right after a clear. The table stops at 4096 codes, and the code width
        // grows by one bit each time the table fills the current width, up to 12 bits.
        if (!prev.empty() && table.size() < 4096) {
            auto added = prev;
            added.push_back(entry[0]);
            table.push_back(added);
            if (int(table.size()) == (1 << codeSize) && codeSize < 12) ++codeSize;
        }
        prev = entry;
    }
    return out;
}

} // namespace

// MORVANE_ASSETS_DIR is joined to "/" as adjacent string literals at compile time.
QString path(const QString& file) { return QStringLiteral(MORVANE_ASSETS_DIR "/") + file; }

QByteArray bytes(const QString& file)
{
    QFile f(path(file));
    // A missing or unreadable file gives an empty array, which each format check below rejects by
    // its size test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// RGB32 gives every picture the same format, so pixels read as opaque 0xffRRGGBB and equality does
// not depend on the file's own format.
QImage image(const QString& file) { return QImage(path(file)).convertToFormat(QImage::Format_RGB32); }

bool isBmp24(const QString& file)
{
    const QByteArray b = bytes(file);
    // Byte 28 of a BMP is the info header's bit count, and byte 30 its compression, where 0 means
    // none.
    return b.size() > 54 && b.startsWith("BM") && le(b, 28, 2) == 24 && le(b, 30, 4) == 0;
}

bool isJpeg(const QString& file)
{
    const QByteArray b = bytes(file);
    // Only the start-of-image marker FF D8 is checked.
    return b.size() > 4 && quint8(b[0]) == 0xff && quint8(b[1]) == 0xd8;
}

GifFacts gif(const QString& file)
{
    GifFacts facts;
    const QByteArray b = bytes(file);
    // A file that is too short or lacks a GIF signature gives the default facts: zero size and
    // zero frames.
    if (b.size() < 13 || !(b.startsWith("GIF89a") || b.startsWith("GIF87a")))
        return facts;
    facts.width = int(le(b, 6, 2));
    facts.height = int(le(b, 8, 2));
    const int flags = quint8(b[10]);
    int at = 13;
    // Bit 7 marks a global palette of 2^(n+1) entries, where n is the low three bits. E.g. flags
    // 0xF7 give 256 entries and 768 bytes to skip.
    if (flags & 0x80) {
        facts.paletteSize = 1 << ((flags & 7) + 1);
        at += 3 * facts.paletteSize;
    }
    while (at < b.size()) {
        const int block = quint8(b[at]);
        if (block == 0x21) {                     // extension
            const int label = quint8(b[at + 1]);
            at += 2;
            // Here at points at the graphic control block's size byte: bit 0 of the next byte
            // flags transparency, and the index lies three bytes further on.
            if (label == 0xf9 && quint8(b[at + 1]) & 1)
                facts.transparentIndex = quint8(b[at + 4]);
            while (at < b.size() && quint8(b[at]) != 0) at += quint8(b[at]) + 1;
            // Steps past the zero byte that ends the sub-block chain.
            ++at;
        } else if (block == 0x2c) {              // image
            ++facts.frames;
            // Byte 9 of the image descriptor holds the local palette and interlace flags;
            // interlace is recorded for the first frame only.
            const int imageFlags = quint8(b[at + 9]);
            if (facts.frames == 1) facts.interlaced = imageFlags & 0x40;
            at += 10;
            if (imageFlags & 0x80) at += 3 * (1 << ((imageFlags & 7) + 1));
            const int minCode = quint8(b[at++]);
            QByteArray data;
            // Joins the data sub-blocks, each a length byte followed by that many bytes, into one
            // LZW stream.
            while (at < b.size() && quint8(b[at]) != 0) {
                data.append(b.mid(at + 1, quint8(b[at])));
                at += quint8(b[at]) + 1;
            }
            ++at;
            // Only the first frame is decoded; its indices are reduced to a sorted list of
            // distinct values.
            if (facts.frames == 1) {
                std::set<int> used;
                for (int i : decodeLzw(data, minCode)) used.insert(i);
                facts.usedIndices.assign(used.begin(), used.end());
            }
        } else {
            break;                               // trailer
        }
    }
    return facts;
}

QRgb rgb(int r, int g, int b) { return qRgb(r, g, b); }

quint32 le(const QByteArray& b, int at, int n)
{
    quint32 v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

int brightness(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }
bool isPureWhite(QRgb c) { return (c & 0xffffff) == 0xffffff; }
bool isNearWhite(QRgb c) { return qRed(c) > 235 && qGreen(c) > 235 && qBlue(c) > 235; }

int channelDistance(QRgb a, QRgb b)
{
    // E.g. 236,233,216 against 240,230,210 differs by 4, 3 and 6, so the distance is 6 and near
    // with tolerance 8 holds.
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

bool near(QRgb a, QRgb b, int tolerance) { return channelDistance(a, b) <= tolerance; }

int count(const QImage& img, const QRect& r, const std::function<bool(QRgb)>& test)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += test(img.pixel(x, y)) ? 1 : 0;
    return n;
}

} // namespace pictures
