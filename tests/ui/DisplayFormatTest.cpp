/*
 * Compares the texts DisplayFormat makes for speeds and distances with fixed expectations. A speed
 * follows the locale passed in, without exponent or grouping, and the text for each position from
 * 10 to 99 must also read back as the same speed; a distance must ignore the default locale.
 */
#include <QRegularExpression>
#include <QTest>

#include "ScopedDefaultLocale.h"
#include "ui/DisplayFormat.h"

using relcam::DisplayFormat;

class DisplayFormatTest : public QObject {
    Q_OBJECT

  private slots:
    void speedText_data();
    void speedText();
    void everySpeedPositionShowsAtMostTwoDecimals();
    void distanceTextIsAPlainInteger();
};

void DisplayFormatTest::speedText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    const QLocale comma(QLocale::German, QLocale::Germany);
    const QLocale point(QLocale::English, QLocale::UnitedStates);
    // Trailing zeros are dropped: 80 / 100.0 reads "0,8", not "0,80".
    QTest::newRow("80 comma") << 80 / 100.0 << comma << "0,8";
    QTest::newRow("99 comma") << 99 / 100.0 << comma << "0,99";
    QTest::newRow("10 comma") << 10 / 100.0 << comma << "0,1";
    QTest::newRow("57 comma") << 57 / 100.0 << comma << "0,57";
    QTest::newRow("80 point") << 80 / 100.0 << point << "0.8";
    // 15 significant digits absorb the representation error of a sum...
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << point << "0.3";
    // ...and round where more digits exist.
    QTest::newRow("two thirds") << 2.0 / 3.0 << point << "0.666666666666667";
    // A plain "g" format would turn to an exponent here, as it does below 0.0001.
    QTest::newRow("no exponent, small") << 1e-7 << comma << "0,0000001";
    QTest::newRow("no exponent, no grouping") << 1234567.5 << comma << "1234567,5";
    QTest::newRow("whole number") << 100.0 << point << "100";
}

void DisplayFormatTest::speedText() {
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(DisplayFormat::SpeedText(value, locale), text);
}

void DisplayFormatTest::everySpeedPositionShowsAtMostTwoDecimals() {
    const QLocale comma(QLocale::German, QLocale::Germany);
    // The last digit must not be 0: 80 passes as "0,8" and 57 as "0,57", while "0,80" or a third
    // decimal fails.
    const QRegularExpression shape(QStringLiteral("^0,[0-9]?[1-9]$"));
    for (int position = 10; position <= 99; ++position) {
        const double speedRatio = position / 100.0;
        const QString text = DisplayFormat::SpeedText(speedRatio, comma);
        QVERIFY2(shape.match(text).hasMatch(), qPrintable(text));
        // QCOMPARE takes doubles as equal within a tiny relative error, so this checks that no
        // digit was lost, not that the bits agree.
        QCOMPARE(comma.toDouble(text), speedRatio);
    }
}

void DisplayFormatTest::distanceTextIsAPlainInteger() {
    // This locale has its own digits and stays the default until the function ends, so a text made
    // through the default locale would not match.
    const relcam::test::ScopedDefaultLocale arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
    QCOMPARE(DisplayFormat::DistanceText(0), QStringLiteral("0"));
    QCOMPARE(DisplayFormat::DistanceText(40), QStringLiteral("40"));
    QCOMPARE(DisplayFormat::DistanceText(500), QStringLiteral("500"));
}

QTEST_MAIN(DisplayFormatTest)
#include "DisplayFormatTest.moc"
