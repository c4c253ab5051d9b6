#include "export/Worksheet.h"

#include <QBuffer>
#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "assets/RasterImage.h"
#include "content/ObjectCatalogue.h"
#include "fileio/FileWriter.h"
#include "imaging/ApparentPositionModel.h"
#include "imaging/FrameRenderer.h"
#include "imaging/Geometry.h"
#include "imaging/RenderState.h"
#include "simulation/Controls.h"

namespace relcam {

namespace {

using namespace geometry;

// Page geometry in millimetres on A4 landscape (297 x 210 mm).
constexpr int kDotsPerInch = 300;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kPageWidth = 297.0;
constexpr double kPageHeight = 210.0;
constexpr double kMargin = 12.0;
constexpr double kColumnGap = 8.0;
constexpr double kTitleHeight = 12.0;
constexpr double kBodyTop = kMargin + kTitleHeight + 4.0;
constexpr double kFooterHeight = 6.0;
constexpr double kBodyBottom = kPageHeight - kMargin - kFooterHeight;
constexpr double kLineHeight = 5.5;
constexpr double kCaptionHeight = 5.0;
constexpr double kPairGap = 1.5;     // between an instant's two pictures
constexpr double kInstantGap = 3.5;  // between the instants
constexpr double kTableRowHeight = 9.0;
constexpr double kOutlineWidth = 0.25;

// The frames fill the body's height: three instants of two frames each.
constexpr double kFrameHeightMm =
    (kBodyBottom - kBodyTop -
     Worksheet::kInstants * (kCaptionHeight + 2 * kPairGap + kInstantGap)) /
    (2 * Worksheet::kInstants);
constexpr double kFrameWidthMm = kFrameHeightMm * kFrameWidth / kFrameHeight;
constexpr double kFramesLeft = kPageWidth - kMargin - kFrameWidthMm;
constexpr double kLeftWidth = kFramesLeft - kColumnGap - kMargin;
constexpr double kRestWidthMm = 90.0;
constexpr double kRestHeightMm = kRestWidthMm * kObjectHeight / kObjectWidth;

constexpr double kTitlePoints = 18.0;
constexpr double kHeadingPoints = 11.0;
constexpr double kTextPoints = 10.0;
constexpr double kSmallPoints = 8.0;

constexpr int kGammaDecimals = 3;
constexpr char kFontFamily[] = "Liberation Sans";
constexpr char kPdfName[] = "PDF";

// Half the object's rest length: from the middle abreast to the leading or
// trailing edge abreast, in the object's own pixels.
constexpr int kInstantSpacing = kObjectWidth / 2;
constexpr int kMiddleColumn = kObjectWidth / 2;

// The page's texts, in WorksheetWording::texts's order.
enum Text : std::size_t {
    kDocumentTitle,
    kHeading,
    kNameAndDate,
    kSettings,
    kObject,
    kSpeed,
    kGamma,
    kDistance,
    kRestHeading,
    kMeasure,
    kLengthInPicture,
    kLengthAtRest,
    kRatio,
    kApproaches,
    kAbreast,
    kRecedes,
    kApproachingInstant,
    kAbreastInstant,
    kRecedingInstant,
    kCameraView,
    kContractionView,
    kLightTravelView,
    kFooter,
    kTextCount
};
static_assert(kTextCount == kWorksheetTexts, "one source for every text of the page");

// Marked for translation here, translated by InstalledWording.
constexpr std::array<const char*, kTextCount> kTextSources = {
    QT_TRANSLATE_NOOP("relcam::Worksheet", "relcam – Arbeitsblatt"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Was eine Kamera von einem schnellen Objekt aufnimmt"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Name: ____________________   Datum: __________"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Einstellungen"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Objekt: %1"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Geschwindigkeit: v/c = %1"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Lorentz-Faktor: γ = %1"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Abstand der Kamera: %1 Pixel"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Das Objekt in Ruhe"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Miss die Länge des Objekts in den Bildern:"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Länge im Bild"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Länge in Ruhe"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Verhältnis"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "nähert sich"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "auf Höhe"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "entfernt sich"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Das Objekt nähert sich (Verschiebung %1 Pixel)"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "Die Mitte ist auf Höhe der Kamera (Verschiebung %1 Pixel)"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Das Objekt entfernt sich (Verschiebung %1 Pixel)"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "Kamerabild (Lichtlaufzeit und Kontraktion)"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "nur Lorentz-Kontraktion"),
    QT_TRANSLATE_NOOP("relcam::Worksheet", "nur Lichtlaufzeit"),
    QT_TRANSLATE_NOOP("relcam::Worksheet",
                      "relcam – was eine Kamera von Objekten nahe der Lichtgeschwindigkeit "
                      "aufnimmt"),
};

const QString& Words(const WorksheetWording& wording, Text text) {
    return wording.texts[text];
}

const QString& ViewTitle(const WorksheetWording& wording, ViewKind view) {
    switch (view) {
        case ViewKind::kContraction:
            return Words(wording, kContractionView);
        case ViewKind::kLightTravel:
            return Words(wording, kLightTravelView);
        case ViewKind::kCamera:
            break;
    }
    return Words(wording, kCameraView);
}

class Page {
  public:
    explicit Page(QPainter& painter) : painter_(painter) {}

    static double Dots(double millimetres) {
        return millimetres * kDotsPerInch / kMillimetresPerInch;
    }
    static QRectF Box(double x, double y, double width, double height) {
        return {Dots(x), Dots(y), Dots(width), Dots(height)};
    }

    void Text(double x, double y, double width, double height, double points, bool bold,
              const QString& text, int flags = Qt::AlignLeft | Qt::AlignVCenter) {
        QFont font(QString::fromLatin1(kFontFamily));
        font.setPointSizeF(points);
        font.setBold(bold);
        painter_.setFont(font);
        painter_.setPen(Qt::black);
        painter_.drawText(Box(x, y, width, height), flags, text);
    }

    void Picture(double x, double y, double width, double height, const Raster& picture) {
        const QRectF box = Box(x, y, width, height);
        painter_.drawImage(box, ImageView(picture));
        Outline(box);
    }

    void Outline(const QRectF& box) {
        painter_.setPen(QPen(Qt::black, Dots(kOutlineWidth)));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(box);
    }

  private:
    QPainter& painter_;
};

Raster FrameAt(const Raster& object, double speedRatio, int distance, int shift, ViewKind view) {
    return FreshFrame(object, RenderState::ForShift(speedRatio, distance, shift, view));
}

void DrawSettings(Page& page, const WorksheetSettings& settings, const WorksheetWording& wording,
                  double speedRatio, double& y) {
    const QLocale& numbers = wording.numbers;
    page.Text(kMargin, y, kLeftWidth, kLineHeight, kHeadingPoints, true, Words(wording, kSettings));
    y += kLineHeight;
    const QString lines[] = {
        Words(wording, kObject).arg(settings.objectTitle),
        Words(wording, kSpeed).arg(numbers.toString(speedRatio, 'f', controls::kSpeedDecimals)),
        Words(wording, kGamma)
            .arg(numbers.toString(LorentzFactor(speedRatio), 'f', kGammaDecimals)),
        Words(wording, kDistance).arg(numbers.toString(settings.cameraDistance)),
    };
    for (const QString& line : lines) {
        page.Text(kMargin, y, kLeftWidth, kLineHeight, kTextPoints, false, line);
        y += kLineHeight;
    }
}

void DrawTable(Page& page, const WorksheetWording& wording, double y) {
    const QString columns[] = {QString(), Words(wording, kLengthInPicture),
                               Words(wording, kLengthAtRest), Words(wording, kRatio)};
    const QString rows[] = {Words(wording, kApproaches), Words(wording, kAbreast),
                            Words(wording, kRecedes)};
    constexpr int kColumns = 4;
    const double cell = kLeftWidth / kColumns;
    const auto drawRow = [&](int row, auto label) {
        for (int column = 0; column < kColumns; ++column) {
            const double x = kMargin + column * cell;
            const double top = y + row * kTableRowHeight;
            page.Outline(Page::Box(x, top, cell, kTableRowHeight));
            const QString text = label(column);
            if (!text.isEmpty()) {
                page.Text(x + 1.0, top, cell - 2.0, kTableRowHeight, kSmallPoints, row == 0, text,
                          Qt::AlignCenter | Qt::TextWordWrap);
            }
        }
    };
    drawRow(0, [&columns](int column) { return columns[column]; });
    for (int row = 0; row < static_cast<int>(std::size(rows)); ++row) {
        drawRow(row + 1, [&rows, row](int column) { return column == 0 ? rows[row] : QString(); });
    }
}

}  // namespace

std::array<int, Worksheet::kInstants> Worksheet::Shifts(double speedRatio, int cameraDistance) {
    const long double beta = speedRatio;
    const long double gamma = LorentzFactor(speedRatio);
    const long double abreast = kMiddleColumn + beta * gamma * cameraDistance;
    const int middle = std::clamp(static_cast<int>(std::lround(abreast)),
                                  controls::kShiftMinimum + kInstantSpacing,
                                  controls::kShiftMaximum - kInstantSpacing);
    return {middle - kInstantSpacing, middle, middle + kInstantSpacing};
}

QString Worksheet::ObjectTitle(std::string_view object) {
    if (const auto index = ObjectCatalogue::IndexOf(object)) {
        return tr(ObjectCatalogue::kObjects[*index].title);
    }
    const std::filesystem::path path{std::string(object)};
    return QString::fromStdString(path.filename().string());
}

WorksheetWording Worksheet::InstalledWording() {
    WorksheetWording wording;
    for (std::size_t text = 0; text < kTextCount; ++text) {
        wording.texts[text] = tr(kTextSources[text]);
    }
    wording.numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    return wording;
}

ExportOutcome Worksheet::Write(const WorksheetSettings& settings,
                               const std::filesystem::path& target) {
    const std::atomic<bool> never{false};
    return Write(settings, InstalledWording(), target, never);
}

ExportOutcome Worksheet::Write(const WorksheetSettings& settings, const WorksheetWording& wording,
                               const std::filesystem::path& target,
                               const std::atomic<bool>& cancel) {
    const ExportOutcome cancelled{WriteFailure::Of(WriteFailure::Kind::kCancelled)};
    if (settings.objectPicture == nullptr) {
        return {WriteFailure::Of(WriteFailure::Kind::kInvalidSettings)};
    }
    if (std::optional<WriteFailure> refusal =
            FileWriter::Check(target, FileWriter::Target::kFile)) {
        return {std::move(refusal)};
    }
    const double speedRatio = controls::SpeedRatioForPosition(settings.speedPosition);

    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(), QPageLayout::Millimeter));
        writer.setResolution(kDotsPerInch);
        writer.setTitle(Words(wording, kDocumentTitle));
        writer.setCreator(QStringLiteral("relcam"));
        QPainter painter(&writer);
        if (!painter.isActive()) {
            return {WriteFailure::NotEncoded(kPdfName)};
        }
        Page page(painter);

        page.Text(kMargin, kMargin, kPageWidth - 2 * kMargin, kTitleHeight, kTitlePoints, true,
                  Words(wording, kHeading));
        page.Text(kMargin, kMargin, kPageWidth - 2 * kMargin, kTitleHeight, kTextPoints, false,
                  Words(wording, kNameAndDate), Qt::AlignRight | Qt::AlignVCenter);

        double y = kBodyTop;
        DrawSettings(page, settings, wording, speedRatio, y);
        y += kLineHeight;
        page.Text(kMargin, y, kLeftWidth, kLineHeight, kHeadingPoints, true,
                  Words(wording, kRestHeading));
        y += kLineHeight;
        page.Picture(kMargin, y, kRestWidthMm, kRestHeightMm, *settings.objectPicture);
        y += kRestHeightMm + kLineHeight;
        page.Text(kMargin, y, kLeftWidth, kLineHeight, kHeadingPoints, true,
                  Words(wording, kMeasure));
        y += kLineHeight + 1.0;
        DrawTable(page, wording, y);

        const Text instants[kInstants] = {kApproachingInstant, kAbreastInstant, kRecedingInstant};
        const std::array<int, kInstants> shifts = Shifts(speedRatio, settings.cameraDistance);
        double top = kBodyTop;
        for (int instant = 0; instant < kInstants; ++instant) {
            const int shift = shifts[static_cast<std::size_t>(instant)];
            page.Text(kFramesLeft, top, kFrameWidthMm, kCaptionHeight, kTextPoints, true,
                      Words(wording, instants[instant]).arg(wording.numbers.toString(shift)));
            top += kCaptionHeight;
            // The view shown beside one that differs from it: the
            // contraction picture under the others, the camera's under the
            // contraction's.
            const ViewKind partner = settings.view == ViewKind::kContraction
                                         ? ViewKind::kCamera
                                         : ViewKind::kContraction;
            const ViewKind views[] = {settings.view, partner};
            for (const ViewKind view : views) {
                // Rendering a frame is the page's one long step.
                if (cancel) {
                    return cancelled;
                }
                page.Picture(kFramesLeft, top, kFrameWidthMm, kFrameHeightMm,
                             FrameAt(*settings.objectPicture, speedRatio, settings.cameraDistance,
                                     shift, view));
                page.Text(kFramesLeft + 1.0, top, kFrameWidthMm, kCaptionHeight, kSmallPoints,
                          false, ViewTitle(wording, view), Qt::AlignLeft | Qt::AlignTop);
                top += kFrameHeightMm + kPairGap;
            }
            top += kInstantGap;
        }

        page.Text(kMargin, kPageHeight - kMargin - kFooterHeight, kPageWidth - 2 * kMargin,
                  kFooterHeight, kSmallPoints, false, Words(wording, kFooter),
                  Qt::AlignHCenter | Qt::AlignBottom);
        if (!painter.end()) {
            return {WriteFailure::NotEncoded(kPdfName)};
        }
    }

    if (cancel) {
        return cancelled;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return {FileWriter::Write(target, std::span(data, static_cast<std::size_t>(bytes.size())))};
}

}  // namespace relcam
