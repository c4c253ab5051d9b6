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
#include "export/ExportTarget.h"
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
    (kBodyBottom - kBodyTop - Worksheet::kInstants * (kCaptionHeight + 2 * kPairGap + kInstantGap)) /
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

// Half the object's rest length: from the middle abreast to the leading or
// trailing edge abreast, in the object's own pixels.
constexpr int kInstantSpacing = kObjectWidth / 2;
constexpr int kMiddleColumn = kObjectWidth / 2;

// Marked for translation here, translated where shown.
constexpr std::pair<std::string_view, const char*> kObjectTitles[] = {
    {"bike", QT_TRANSLATE_NOOP("relcam::Worksheet", "Fahrrad")},
    {"car", QT_TRANSLATE_NOOP("relcam::Worksheet", "Auto")},
    {"rods-vertical", QT_TRANSLATE_NOOP("relcam::Worksheet", "Stäbe (senkrecht)")},
    {"ufo", QT_TRANSLATE_NOOP("relcam::Worksheet", "Ufo")},
    {"rods-horizontal", QT_TRANSLATE_NOOP("relcam::Worksheet", "Stäbe (waagerecht)")},
};

QString ViewTitle(ViewKind view) {
    switch (view) {
        case ViewKind::kContraction:
            return Worksheet::tr("nur Lorentz-Kontraktion");
        case ViewKind::kLightTravel:
            return Worksheet::tr("nur Lichtlaufzeit");
        case ViewKind::kCamera:
            break;
    }
    return Worksheet::tr("Kamerabild (Lichtlaufzeit und Kontraktion)");
}

// The language's number format: the default locale, without group
// separators.
QLocale Numbers() {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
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
    Raster frame(kFrameWidth, kFrameHeight);
    ClearToBackground(frame, Raster(kFrameWidth, kFrameHeight));
    RenderFrame(frame, object, RenderState::ForShift(speedRatio, distance, shift, view));
    return frame;
}

void DrawSettings(Page& page, const WorksheetSettings& settings, double speedRatio, double& y) {
    const QLocale numbers = Numbers();
    page.Text(kMargin, y, kLeftWidth, kLineHeight, kHeadingPoints, true,
              Worksheet::tr("Einstellungen"));
    y += kLineHeight;
    const QString lines[] = {
        Worksheet::tr("Objekt: %1").arg(settings.objectTitle),
        Worksheet::tr("Geschwindigkeit: v/c = %1")
            .arg(numbers.toString(speedRatio, 'f', controls::kSpeedDecimals)),
        Worksheet::tr("Lorentz-Faktor: γ = %1")
            .arg(numbers.toString(LorentzFactor(speedRatio), 'f', kGammaDecimals)),
        Worksheet::tr("Abstand der Kamera: %1 Pixel").arg(numbers.toString(settings.cameraDistance)),
    };
    for (const QString& line : lines) {
        page.Text(kMargin, y, kLeftWidth, kLineHeight, kTextPoints, false, line);
        y += kLineHeight;
    }
}

void DrawTable(Page& page, double y) {
    const QString columns[] = {QString(), Worksheet::tr("Länge im Bild"),
                               Worksheet::tr("Länge in Ruhe"), Worksheet::tr("Verhältnis")};
    const QString rows[] = {Worksheet::tr("nähert sich"), Worksheet::tr("auf Höhe"),
                            Worksheet::tr("entfernt sich")};
    constexpr int kColumns = 4;
    const double cell = kLeftWidth / kColumns;
    const auto drawRow = [&](int row, auto label) {
        for (int column = 0; column < kColumns; ++column) {
            const double x = kMargin + column * cell;
            const double top = y + row * kTableRowHeight;
            page.Outline(Page::Box(x, top, cell, kTableRowHeight));
            const QString text = label(column);
            if (!text.isEmpty()) {
                page.Text(x + 1.0, top, cell - 2.0, kTableRowHeight, kSmallPoints, row == 0,
                          text, Qt::AlignCenter | Qt::TextWordWrap);
            }
        }
    };
    drawRow(0, [&columns](int column) { return columns[column]; });
    for (int row = 0; row < static_cast<int>(std::size(rows)); ++row) {
        drawRow(row + 1,
                [&rows, row](int column) { return column == 0 ? rows[row] : QString(); });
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
    for (const auto& [name, title] : kObjectTitles) {
        if (name == object) {
            return tr(title);
        }
    }
    const std::filesystem::path path{std::string(object)};
    return QString::fromStdString(path.filename().string());
}

ExportOutcome Worksheet::Write(const WorksheetSettings& settings,
                               const std::filesystem::path& target) {
    using Status = ExportOutcome::Status;
    if (settings.objectPicture == nullptr) {
        return {Status::kFailed, "no object picture"};
    }
    if (std::optional<std::string> problem =
            ExportTarget::CheckTarget(target, ExportTarget::Kind::kFile)) {
        return {Status::kFailed, *problem};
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
        writer.setTitle(tr("relcam – Arbeitsblatt"));
        writer.setCreator(QStringLiteral("relcam"));
        QPainter painter(&writer);
        if (!painter.isActive()) {
            return {Status::kFailed, "the PDF could not be started"};
        }
        Page page(painter);

        page.Text(kMargin, kMargin, kPageWidth - 2 * kMargin, kTitleHeight, kTitlePoints, true,
                  tr("Was eine Kamera von einem schnellen Objekt aufnimmt"));
        page.Text(kMargin, kMargin, kPageWidth - 2 * kMargin, kTitleHeight, kTextPoints, false,
                  tr("Name: ____________________   Datum: __________"),
                  Qt::AlignRight | Qt::AlignVCenter);

        double y = kBodyTop;
        DrawSettings(page, settings, speedRatio, y);
        y += kLineHeight;
        page.Text(kMargin, y, kLeftWidth, kLineHeight, kHeadingPoints, true,
                  tr("Das Objekt in Ruhe"));
        y += kLineHeight;
        page.Picture(kMargin, y, kRestWidthMm, kRestHeightMm, *settings.objectPicture);
        y += kRestHeightMm + kLineHeight;
        page.Text(kMargin, y, kLeftWidth, kLineHeight, kHeadingPoints, true,
                  tr("Miss die Länge des Objekts in den Bildern:"));
        y += kLineHeight + 1.0;
        DrawTable(page, y);

        const QString instants[kInstants] = {tr("Das Objekt nähert sich (Verschiebung %1 Pixel)"),
                                             tr("Die Mitte ist auf Höhe der Kamera (Verschiebung %1 Pixel)"),
                                             tr("Das Objekt entfernt sich (Verschiebung %1 Pixel)")};
        const std::array<int, kInstants> shifts = Shifts(speedRatio, settings.cameraDistance);
        const QLocale numbers = Numbers();
        double top = kBodyTop;
        for (int instant = 0; instant < kInstants; ++instant) {
            const int shift = shifts[static_cast<std::size_t>(instant)];
            page.Text(kFramesLeft, top, kFrameWidthMm, kCaptionHeight, kTextPoints, true,
                      instants[instant].arg(numbers.toString(shift)));
            top += kCaptionHeight;
            const ViewKind views[] = {settings.view, ViewKind::kContraction};
            for (const ViewKind view : views) {
                page.Picture(kFramesLeft, top, kFrameWidthMm, kFrameHeightMm,
                             FrameAt(*settings.objectPicture, speedRatio,
                                     settings.cameraDistance, shift, view));
                page.Text(kFramesLeft + 1.0, top, kFrameWidthMm, kCaptionHeight, kSmallPoints,
                          false, ViewTitle(view), Qt::AlignLeft | Qt::AlignTop);
                top += kFrameHeightMm + kPairGap;
            }
            top += kInstantGap;
        }

        page.Text(kMargin, kPageHeight - kMargin - kFooterHeight, kPageWidth - 2 * kMargin,
                  kFooterHeight, kSmallPoints, false,
                  tr("relcam – was eine Kamera von Objekten nahe der Lichtgeschwindigkeit "
                     "aufnimmt"),
                  Qt::AlignHCenter | Qt::AlignBottom);
        if (!painter.end()) {
            return {Status::kFailed, "the PDF could not be finished"};
        }
    }

    std::string reason;
    std::optional<ExportTarget> out = ExportTarget::Create(target, ExportTarget::Kind::kFile, reason);
    if (!out) {
        return {Status::kFailed, reason};
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    if (std::optional<std::string> problem =
            out->Append(std::span(data, static_cast<std::size_t>(bytes.size())))) {
        return {Status::kFailed, *problem};
    }
    if (std::optional<std::string> problem = out->Commit()) {
        return {Status::kFailed, *problem};
    }
    return {};
}

}  // namespace relcam
