// The picture files: BMP, GIF, JPEG, PNG and ICO, each written byte by byte as the program reads it.
#include "writers.h"

#include <QFile>

#include <gif_lib.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>

namespace painter {
namespace {

// Writes the value little-endian, low byte first, as BMP, ICO and GIF-adjacent headers expect:
// 0x1234 becomes 0x34 then 0x12, and put32 does the same with its two halves, so 0x00012345
// becomes 45 23 01 00.
void put16(QByteArray& b, quint16 v) { b.append(char(v & 0xff)); b.append(char(v >> 8)); }
void put32(QByteArray& b, quint32 v) { put16(b, quint16(v & 0xffff)); put16(b, quint16(v >> 16)); }

// Opening for writing truncates any existing file. A short write fails the same way as a failed
// open, with a std::runtime_error that names the path.
void writeFile(const QByteArray& bytes, const std::string& path)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path);
}

// Builds the 40-byte info header: one plane, no compression, 3780 pixels per metre both ways, and
// zero "important" colours. The icon writer passes twice the image height because the colour rows
// and the mask rows are stacked.
void bitmapInfoHeader(QByteArray& b, int width, int height, int bits, quint32 imageSize, int paletteSize)
{
    put32(b, 40);
    put32(b, quint32(width));
    put32(b, quint32(height));
    put16(b, 1);
    put16(b, quint16(bits));
    put32(b, 0);          // BI_RGB
    put32(b, imageSize);
    put32(b, 3780);       // 96 dpi
    put32(b, 3780);
    put32(b, quint32(paletteSize));
    put32(b, 0);
}

// A picture with few enough colours keeps them exactly.
bool exactPalette(const QImage& image, int& limit, std::vector<GifByteType>& indices,
                  std::vector<GifColorType>& palette)
{
    // Numbers each distinct colour in order of first appearance. The colour is forced opaque, so
    // pixels that differ only in alpha share an entry. It gives up as soon as one colour too many
    // appears, leaving the caller to quantise. On success, limit shrinks to the count used, e.g. a
    // limit of 255 and three colours leaves limit 3 with palette[0..2] filled.
    std::map<QRgb, int> seen;
    const int w = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // The new index is the map size before insertion, so the first colour gets 0, the
            // second 1, and so on.
            auto [it, added] = seen.emplace(line[x] | 0xff000000u, int(seen.size()));
            if (added && int(seen.size()) > limit) return false;
            indices[y * w + x] = GifByteType(it->second);
        }
    }
    // The map iterates in RGB order, but each entry lands at its stored index, not its iteration
    // position.
    for (const auto& [rgb, i] : seen)
        palette[i] = GifColorType{GifByteType(qRed(rgb)), GifByteType(qGreen(rgb)), GifByteType(qBlue(rgb))};
    limit = int(seen.size());
    return true;
}

// The quantiser keeps only five bits a channel; each entry becomes the mean of its pixels.
void averagePalette(const std::vector<GifByteType>& r, const std::vector<GifByteType>& g,
                    const std::vector<GifByteType>& b, const std::vector<GifByteType>& indices, int entries,
                    std::vector<GifColorType>& palette)
{
    // Sums each entry's channels and counts its pixels. Each used entry then becomes the rounded
    // mean: two pixels with red 10 and 13 give (23 + 1) / 2 = 12. Entries with no pixels keep the
    // quantiser's colour.
    std::vector<std::array<long, 4>> sums(size_t(entries), {0, 0, 0, 0});
    for (size_t i = 0; i < indices.size(); ++i) {
        auto& s = sums[indices[i]];
        s[0] += r[i];
        s[1] += g[i];
        s[2] += b[i];
        ++s[3];
    }
    for (int i = 0; i < entries; ++i)
        if (sums[size_t(i)][3])
            palette[size_t(i)] = GifColorType{GifByteType((sums[size_t(i)][0] + sums[size_t(i)][3] / 2) / sums[size_t(i)][3]),
                                              GifByteType((sums[size_t(i)][1] + sums[size_t(i)][3] / 2) / sums[size_t(i)][3]),
                                              GifByteType((sums[size_t(i)][2] + sums[size_t(i)][3] / 2) / sums[size_t(i)][3])};
}

} // namespace

// The file header is "BM", the total size, a zero reserved word and the pixel offset 54. Rows are
// padded to a multiple of four bytes: a width of 5 needs 15 bytes, padded to 16.
void writeBmp24(const QImage& source, const std::string& path)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    const int stride = (w * 3 + 3) & ~3;
    QByteArray b;
    b.append("BM");
    put32(b, quint32(14 + 40 + stride * h));
    put32(b, 0);
    put32(b, 14 + 40);
    bitmapInfoHeader(b, w, h, 24, quint32(stride * h), 0);
    // The height is written positive, so rows go bottom-up, and each pixel is stored blue, green,
    // red.
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray row(stride, '\0');
        for (int x = 0; x < w; ++x) {
            row[x * 3] = char(qBlue(line[x]));
            row[x * 3 + 1] = char(qGreen(line[x]));
            row[x * 3 + 2] = char(qRed(line[x]));
        }
        b.append(row);
    }
    writeFile(b, path);
}

void writeGif(const QImage& source, const std::string& path, const GifOptions& options)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    const int n = w * h;
    std::vector<GifByteType> r(n), g(n), b(n), indices(n);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            r[y * w + x] = GifByteType(qRed(line[x]));
            g[y * w + x] = GifByteType(qGreen(line[x]));
            b[y * w + x] = GifByteType(qBlue(line[x]));
        }
    }
    // Quantise into fewer entries when one must stay free for the transparent colour.
    int quantised = options.transparentIndex ? options.colors - 1 : options.colors;
    // The palette is value-initialised to 256 black entries, so entries past those in use are
    // written as zeros.
    std::vector<GifColorType> palette(256);
    // The exact path is tried first; only pictures with more colours than allowed reach the
    // quantiser, whose means averagePalette then refines.
    if (!exactPalette(image, quantised, indices, palette)) {
        // quantised goes in as the wanted size and comes back as the entry count used, which
        // bounds every index and the averaging.
        if (GifQuantizeBuffer(unsigned(w), unsigned(h), &quantised, r.data(), g.data(), b.data(),
                              indices.data(), palette.data()) == GIF_ERROR)
            throw std::runtime_error("cannot quantise " + path);
        averagePalette(r, g, b, indices, quantised, palette);
    }
    // Frees entry t by moving every index at or above it up one and moving the palette up with it.
    // With 256 colours and t = 0, the picture is quantised to 255 entries, each index gains one,
    // entries 0..254 move to 1..255, and entry 0 becomes magenta.
    if (options.transparentIndex) {
        const int t = *options.transparentIndex;
        for (auto& i : indices)
            if (i >= t) ++i;  // shift the used entries past the free one
        for (int i = quantised; i > t; --i)
            palette[i] = palette[i - 1];
        palette[t] = GifColorType{255, 0, 255};
    }
    // The map always has options.colors entries, whatever number the picture used.
    ColorMapObject* map = GifMakeMapObject(options.colors, palette.data());
    int error = 0;
    // Passing false overwrites an existing file instead of refusing it.
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif) {
        GifFreeMapObject(map);
        throw std::runtime_error("cannot open " + path);
    }
    bool ok = true;
    // GIF89 is selected so the graphics control extension below is allowed.
    EGifSetGifVersion(gif, true);
    // Colour resolution 8 and background index 0, with the palette as the global map.
    ok = ok && EGifPutScreenDesc(gif, w, h, 8, 0, map) != GIF_ERROR;
    if (options.transparentIndex) {
        // The extension carries only the transparent index, with no delay and no disposal.
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.UserInputFlag = false;
        gcb.DelayTime = 0;
        gcb.TransparentColor = *options.transparentIndex;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) != GIF_ERROR;
    }
    // There is no local map, so the global palette applies to the image.
    ok = ok && EGifPutImageDesc(gif, 0, 0, w, h, options.interlaced, nullptr) != GIF_ERROR;
    if (options.interlaced) {
        // The four interlace passes are every 8th row from 0, every 8th from 4, every 4th from 2
        // and every 2nd from 1; a height of 10 writes rows 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
        constexpr std::array<int, 4> start{0, 4, 2, 1}, step{8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = start[pass]; y < h && ok; y += step[pass])
                ok = EGifPutLine(gif, indices.data() + y * w, w) != GIF_ERROR;
    } else {
        for (int y = 0; y < h && ok; ++y)
            ok = EGifPutLine(gif, indices.data() + y * w, w) != GIF_ERROR;
    }
    // The file is closed and the map freed before any failure is thrown, so a failed write still
    // releases both.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    if (!ok)
        throw std::runtime_error("cannot write " + path);
}

// Alpha is dropped first; quality passes through to Qt's JPEG writer on its 0–100 scale.
void writeJpeg(const QImage& image, const std::string& path, int quality)
{
    if (!image.convertToFormat(QImage::Format_RGB32).save(QString::fromStdString(path), "JPEG", quality))
        throw std::runtime_error("cannot write " + path);
}

// ARGB32 keeps the alpha channel in the PNG.
void writePng(const QImage& image, const std::string& path)
{
    if (!image.convertToFormat(QImage::Format_ARGB32).save(QString::fromStdString(path), "PNG"))
        throw std::runtime_error("cannot write " + path);
}

// The directory holds reserved 0, type 1 (icon) and the count, followed by 16 bytes per image, so
// image data starts at 6 + 16n. Each image is an info header, a 16-entry palette, 4-bit colour
// rows and a 1-bit mask.
void writeIco16(const std::vector<QImage>& images, const std::string& path)
{
    QByteArray dir, data;
    put16(dir, 0);
    put16(dir, 1);
    put16(dir, quint16(images.size()));
    int offset = 6 + 16 * int(images.size());
    for (const QImage& source : images) {
        // Sixteen colours: the picture is quantised to the classic 16-colour palette.
        static constexpr std::array<QRgb, 16> vga{
            0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xc0c0c0,
            0x808080, 0xff0000, 0x00ff00, 0xffff00, 0x0000ff, 0xff00ff, 0x00ffff, 0xffffff};
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        const int w = image.width(), h = image.height();
        // Both kinds of row are padded to 32 bits: a width of 32 gives 16 colour bytes and 4 mask
        // bytes, and a width of 16 gives 8 and 4.
        const int xorStride = ((w * 4 + 31) / 32) * 4;
        const int andStride = ((w + 31) / 32) * 4;
        QByteArray entry;
        bitmapInfoHeader(entry, w, h * 2, 4, quint32((xorStride + andStride) * h), 16);
        // Each 0x00RRGGBB value is written little-endian, giving blue, green, red and a zero byte
        // per palette entry.
        for (QRgb c : vga) put32(entry, c);
        QByteArray xorBits, andBits;
        for (int y = h - 1; y >= 0; --y) {
            QByteArray row(xorStride, '\0'), mask(andStride, '\0');
            for (int x = 0; x < w; ++x) {
                const QRgb px = image.pixel(x, y);
                // Picks the palette colour nearest by squared RGB distance; ties keep the lower
                // index.
                int best = 0, bestDistance = INT32_MAX;
                for (int i = 0; i < 16; ++i) {
                    const int dr = qRed(px) - qRed(vga[i]), dg = qGreen(px) - qGreen(vga[i]),
                              db = qBlue(px) - qBlue(vga[i]);
                    const int d = dr * dr + dg * dg + db * db;
                    if (d < bestDistance) { bestDistance = d; best = i; }
                }
                // Two pixels share a byte, with the even column in the high nibble.
                row[x / 2] = char(row[x / 2] | (x % 2 ? best : best << 4));
                // A pixel below half alpha sets its mask bit and so shows as transparent; its
                // colour nibble is still written.
                if (qAlpha(px) < 128)
                    mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
            }
            xorBits.append(row);
            andBits.append(mask);
        }
        entry.append(xorBits);
        entry.append(andBits);
        // A size byte of 0 stands for 256.
        dir.append(char(w >= 256 ? 0 : w));
        dir.append(char(h >= 256 ? 0 : h));
        // Then the colour count 16, a reserved 0, one plane, 4 bits per pixel, the entry's size
        // and its offset.
        dir.append(char(16));
        dir.append(char(0));
        put16(dir, 1);
        put16(dir, 4);
        put32(dir, quint32(entry.size()));
        put32(dir, quint32(offset));
        offset += entry.size();
        data.append(entry);
    }
    // The directory comes first and the images follow in the order given, matching the offsets.
    writeFile(dir + data, path);
}

} // namespace painter
