#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

// Small pictures made in the test, encoded in every format the picture
// loader reads, for its checks and its mutation test.
namespace relcam::test {

enum class FixtureFormat { kPng, kJpeg, kBmp, kGif, kSvg };

struct Fixture {
    QString name;  // e.g. "png alpha 8x8"
    FixtureFormat format;
    QImage picture;  // what the file holds, Format_ARGB32 (JPEG: before compression)
    QByteArray bytes;
};

// Every pixel different from its neighbours in each channel.
QImage Pattern(int width, int height);

QByteArray Encode(const QImage& picture, FixtureFormat format);

// An SVG drawing of `width` <use>s of `width` <use>s ... of a half-
// transparent rectangle, `levels` deep: width^levels rectangles drawn from
// a text of a few hundred bytes (10 wide and 6 deep draw a million).
QByteArray UseTreeSvg(int width, int levels);

// The fixtures of one format: a 12 x 8 pattern, one with alpha (PNG, SVG),
// one grayscale (PNG, JPEG, BMP), 1 x 1, and last 6000 x 100.
std::vector<Fixture> Fixtures(FixtureFormat format);

}  // namespace relcam::test
