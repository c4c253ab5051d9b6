// The committed width table against the font the window's PDF writer
// draws with: a table out of step with the installed Liberation Sans would
// break the sheet's lines where the drawn text no longer fits them.

#include <QFont>
#include <QFontInfo>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QTest>

#include "export/SheetFontWidths.h"

namespace relcam::sheet {

class SheetFontWidthsTest : public QObject {
    Q_OBJECT

  private slots:
    void matchesTheInstalledFont_data();
    void matchesTheInstalledFont();
};

void SheetFontWidthsTest::matchesTheInstalledFont_data() {
    QTest::addColumn<bool>("bold");
    QTest::newRow("regular") << false;
    QTest::newRow("bold") << true;
}

void SheetFontWidthsTest::matchesTheInstalledFont() {
    QFETCH(bool, bold);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(bold);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    // At one pixel per font unit, unhinted, the advances are the font's
    // own.
    font.setPixelSize(SheetFontWidths::kFace.unitsPerEm);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QRawFont design = QRawFont::fromFont(font);
    QVERIFY(design.isValid());
    QCOMPARE(qRound(design.unitsPerEm()), SheetFontWidths::kFace.unitsPerEm);
    QCOMPARE(qRound(design.ascent()), SheetFontWidths::kFace.ascent);
    QCOMPARE(qRound(design.descent()), SheetFontWidths::kFace.descent);
    for (const SheetFontWidths::Advance& advance : SheetFontWidths::Advances()) {
        const char32_t code = advance.codePoint;
        const QList<quint32> glyphs = design.glyphIndexesForString(QString::fromUcs4(&code, 1));
        QCOMPARE(glyphs.size(), 1);
        QVERIFY2(glyphs.front() != 0, qPrintable(QString::number(code, 16)));
        const QList<QPointF> advances = design.advancesForGlyphIndexes(glyphs);
        QCOMPARE(qRound(advances.front().x()), bold ? advance.bold : advance.regular);
    }
}

}  // namespace relcam::sheet

QTEST_MAIN(relcam::sheet::SheetFontWidthsTest)
#include "SheetFontWidthsTest.moc"
