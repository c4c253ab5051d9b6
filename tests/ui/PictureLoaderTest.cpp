// The window's loader of own pictures: a load no longer wanted (replaced,
// cancelled, or the loader destroyed while it decodes) stops and reports
// nothing; only the load last asked for ends in Finished.

#include "ui/PictureLoader.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "imaging/Raster.h"
#include "pictureio/BmpFile.h"

using relcam::PictureLoader;

namespace {

// A 4000 x 3000 BMP (36 MB): long enough to decode that a second load
// arrives while it runs.
QString WriteLargeBmp(const QTemporaryDir& folder, const QString& name) {
    const std::vector<std::uint8_t> bytes =
        relcam::BmpFile::Encode(relcam::Raster(4000, 3000, relcam::Colour::FromRgb(10, 200, 30)));
    const QString path = folder.filePath(name);
    std::ofstream(path.toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
}

}  // namespace

class PictureLoaderTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        large_ = WriteLargeBmp(folder_, QStringLiteral("large.bmp"));
        small_ = folder_.filePath(QStringLiteral("small.bmp"));
        const std::vector<std::uint8_t> bytes =
            relcam::BmpFile::Encode(relcam::Raster(41, 30, relcam::Colour::FromRgb(200, 0, 0)));
        std::ofstream(small_.toStdString(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    void onlyTheLastLoadFinishes() {
        PictureLoader loader;
        QSignalSpy finished(&loader, &PictureLoader::Finished);
        loader.Load(large_);
        loader.Load(small_);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), small_);
        QVERIFY(std::holds_alternative<relcam::Raster>(
            finished.at(0).at(1).value<PictureLoader::Outcome>()));
        QVERIFY(loader.Loading().isEmpty());
    }

    void aCancelledLoadReportsNothing() {
        PictureLoader loader;
        QSignalSpy finished(&loader, &PictureLoader::Finished);
        loader.Load(large_);
        loader.Cancel();
        QVERIFY(loader.Loading().isEmpty());
        // The next load starts once the stopped one has ended, and is the
        // only one reported.
        loader.Load(small_);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), small_);
    }

    void aLoaderDestroyedWhileDecodingStopsTheDecode() {
        for (int attempt = 0; attempt < 3; ++attempt) {
            auto loader = std::make_unique<PictureLoader>();
            QSignalSpy finished(loader.get(), &PictureLoader::Finished);
            loader->Load(large_);
            loader.reset();
            QCoreApplication::processEvents();
            QCOMPARE(finished.count(), 0);
        }
    }

  private:
    QTemporaryDir folder_;
    QString large_;
    QString small_;
};

QTEST_GUILESS_MAIN(PictureLoaderTest)
#include "PictureLoaderTest.moc"
