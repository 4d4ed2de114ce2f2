// Draws a game folder's two UI textures from its own files, as DXT5 DDS files
// the way the real game keeps them, so that the sample game carries pictures
// of our own making:
//
//   gamedata/textures/ui/ui_icon_equipment.dds
//       every item section with inv_grid_x gets a silhouette of its kind and
//       its section name in its grid rectangle, in a colour of its own, on a
//       transparent ground;
//   gamedata/textures/ui/ui_icons_npc.dds
//       every outfit's full_icon_name gets a 128 × 320 figure with the
//       outfit's name at the place ui_icons_npc.xml gives (top = y − 384).
//
// Build and run (not part of the normal build):
//   cmake --build build --target draw_textures
//   build/draw_textures samples/zone
// The output depends only on the game files and the fonts, so a rerun on the
// same machine gives the same files.

#include "core/Paths.h"
#include "core/Profile.h"
#include "core/TData.h"
#include "items/widgets/QtBitmap.h"
#include "items/widgets/QtText.h"
#include "tools/DdsWriter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

using namespace quillet;

namespace
{

// Side of a grid cell in pixels; the inv_grid values of a section are multiplied by it.
constexpr int kCell = 50;
// Room for 20 whole cells each way, 1000 of the 1024 pixels. The painter clips whatever reaches
// past the edge.
constexpr QSize kEquipmentSize(1024, 1024);
// Not square, as the later games' textures are not.
constexpr QSize kNpcSize(1024, 640);
// At this size the NPC texture holds eight figures across and two down.
constexpr int kFigureWidth = 128;
constexpr int kFigureHeight = 320;
// Taken off the y of a texture line: 384 becomes the top row at 0, and 704 the second row at 320.
constexpr int kNpcTopOffset = 384;

enum class Shape { Rifle, Pistol, Knife, Grenade, Cartridges, Suit, Stone };

// The rectangle is in texture pixels, already multiplied up from grid cells.
struct Item {
    std::string section;
    QRect rectangle;
    Shape shape;
};

// An LTX value as the program uses it: before the first ";", blanks and tabs
// trimmed.
std::string cleanValue(std::string value)
{
    // Without a semicolon, find gives npos and substr keeps the whole value.
    value = value.substr(0, value.find(';'));
    const auto first = value.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return value.substr(first, value.find_last_not_of(" \t") - first + 1);
}

// The name tests come before the size tests, so a section starting with "ammo_" is Cartridges even
// when four columns wide. By size, 2 × 2 gives Pistol and 2 × 1 Knife; what is left, such as 1 × 1
// or 3 × 2, becomes Grenade.
Shape shapeOf(const std::string& section, int columns, int rows)
{
    if (section.starts_with("ammo_"))
        return Shape::Cartridges;
    if (section.starts_with("af_"))
        return Shape::Stone;
    if (section.find("outfit") != std::string::npos)
        return Shape::Suit;
    if (columns >= 4)
        return Shape::Rifle;
    if (columns == 2 && rows == 2)
        return Shape::Pistol;
    if (columns == 2)
        return Shape::Knife;
    return Shape::Grenade;
}

std::vector<std::string> ltxFiles(const std::filesystem::path& game)
{
    std::vector<std::string> files;
    for (const char* folder : { "gamedata/config/weapons", "gamedata/config/misc" }) {
        std::error_code error;
        // With the error argument, a folder that cannot be opened gives an empty range instead of
        // an exception and simply adds no files.
        for (const auto& entry : std::filesystem::directory_iterator(game / folder, error))
            if (entry.path().extension() == ".ltx")
                files.push_back(entry.path().string());
    }
    // Directory order is unspecified, and an item's colour comes from its place in the list, so
    // the sort is what makes a rerun give the same picture.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Item> itemsWithIcons(const std::filesystem::path& game)
{
    std::vector<Item> items;
    for (const std::string& file : ltxFiles(game)) {
        for (const std::string& section : profile::listSections(file)) {
            // This key alone decides whether a section has an icon; the other three fall back to
            // defaults below.
            const std::string column = cleanValue(profile::readText(file, section, "inv_grid_x"));
            if (column.empty())
                continue;
            // A key that is absent, blank or only a comment takes the value of missing. The text
            // passes through a real number before it is rounded to whole cells.
            const auto cells = [&](const char* key, const char* missing) {
                const std::string value = cleanValue(profile::readText(file, section, key));
                return roundHalfEven(textToReal(value.empty() ? missing : value));
            };
            const int x = cells("inv_grid_x", "0"), y = cells("inv_grid_y", "0");
            const int columns = cells("inv_grid_width", "1"), rows = cells("inv_grid_height", "1");
            // Column 3, row 2 and a size of 2 × 1 cells give a rectangle at 150, 100 that is 100 ×
            // 50 pixels.
            items.push_back({ section, QRect(x * kCell, y * kCell, columns * kCell, rows * kCell),
                shapeOf(section, columns, rows) });
        }
    }
    return items;
}

// Indexes 0 to 3 give the hues 0, 137, 274 and 51. As 137 and 360 share no factor, a hue returns
// only after 360 items.
QColor colourOf(int index)
{
    // Steps of the golden angle keep neighbouring items apart in hue.
    return QColor::fromHsv((index * 137) % 360, 170, 240);
}

// The points are fractions of the area, so one outline fits a tile of any size. In a 96 × 34 area
// at 2, 2 the point 0.5, 0.25 lands on 50, 10.5.
QPolygonF scaled(const QRectF& area, std::initializer_list<QPointF> unitPoints)
{
    QPolygonF polygon;
    for (const QPointF& point : unitPoints)
        polygon << QPointF(area.left() + point.x() * area.width(), area.top() + point.y() * area.height());
    return polygon;
}

// Like the other shapes, it uses the pen and brush that drawTile has set. The magazine and the
// grip start at 0.55, the lower edge of the body (0.33 + 0.22), so moving the body means moving
// them too.
void drawRifle(QPainter& painter, const QRectF& area)
{
    painter.drawPolygon(scaled(area, { { 0.02, 0.35 }, { 0.25, 0.38 }, { 0.25, 0.62 }, { 0.02, 0.75 } })); // stock
    painter.drawRect(QRectF(area.left() + 0.25 * area.width(), area.top() + 0.33 * area.height(),
        0.35 * area.width(), 0.22 * area.height())); // body
    painter.drawRect(QRectF(area.left() + 0.6 * area.width(), area.top() + 0.38 * area.height(),
        0.38 * area.width(), 0.08 * area.height())); // barrel
    painter.drawPolygon(scaled(area, { { 0.42, 0.55 }, { 0.5, 0.55 }, { 0.55, 0.9 }, { 0.47, 0.9 } })); // magazine
    painter.drawPolygon(scaled(area, { { 0.3, 0.55 }, { 0.36, 0.55 }, { 0.34, 0.8 }, { 0.28, 0.8 } })); // grip
}

void drawPistol(QPainter& painter, const QRectF& area)
{
    painter.drawRect(QRectF(area.left() + 0.12 * area.width(), area.top() + 0.2 * area.height(),
        0.76 * area.width(), 0.2 * area.height())); // slide
    painter.drawPolygon(scaled(area, { { 0.55, 0.4 }, { 0.8, 0.4 }, { 0.85, 0.8 }, { 0.62, 0.8 } })); // grip
}

void drawKnife(QPainter& painter, const QRectF& area)
{
    painter.drawPolygon(scaled(area, { { 0.05, 0.45 }, { 0.6, 0.3 }, { 0.6, 0.6 } })); // blade
    painter.drawRect(QRectF(area.left() + 0.6 * area.width(), area.top() + 0.32 * area.height(),
        0.35 * area.width(), 0.26 * area.height())); // handle
}

// The fuse ends at 0.3 (0.12 + 0.18), just where the ellipse begins.
void drawGrenade(QPainter& painter, const QRectF& area)
{
    painter.drawEllipse(QRectF(area.left() + 0.25 * area.width(), area.top() + 0.3 * area.height(),
        0.5 * area.width(), 0.5 * area.height()));
    painter.drawRect(QRectF(area.left() + 0.42 * area.width(), area.top() + 0.12 * area.height(),
        0.16 * area.width(), 0.18 * area.height())); // fuse
}

void drawCartridges(QPainter& painter, const QRectF& area)
{
    // The area has already lost the name strip, so a one-cell tile measures 46 × 34 here and gets
    // five; a tile one cell wide and two high gets three.
    const int count = area.width() > area.height() ? 5 : 3;
    // Dividing by one more than the count leaves a margin at both ends. Five in a width of 96
    // stand 16 apart, each 9.6 wide with a gap of 6.4.
    const double step = area.width() / (count + 1);
    for (int i = 1; i <= count; ++i) {
        const double x = area.left() + i * step;
        const double half = step * 0.3;
        painter.drawRect(QRectF(x - half, area.top() + 0.35 * area.height(), 2 * half, 0.5 * area.height()));
        painter.drawPolygon(QPolygonF({ QPointF(x - half, area.top() + 0.35 * area.height()),
            QPointF(x, area.top() + 0.1 * area.height()), QPointF(x + half, area.top() + 0.35 * area.height()) }));
    }
}

void drawSuit(QPainter& painter, const QRectF& area)
{
    painter.drawEllipse(QRectF(area.left() + 0.4 * area.width(), area.top() + 0.03 * area.height(),
        0.2 * area.width(), 0.12 * area.height())); // hood
    // One closed outline, clockwise from the left shoulder through the right arm, both legs and
    // the left arm. The points mirror each other about x = 0.5, so a change on one side needs its
    // twin on the other.
    painter.drawPolygon(scaled(area,
        { { 0.3, 0.17 }, { 0.7, 0.17 }, { 0.92, 0.55 }, { 0.82, 0.58 }, { 0.68, 0.35 }, { 0.68, 0.55 },
            { 0.66, 0.95 }, { 0.53, 0.95 }, { 0.5, 0.62 }, { 0.47, 0.95 }, { 0.34, 0.95 }, { 0.32, 0.55 },
            { 0.32, 0.35 }, { 0.18, 0.58 }, { 0.08, 0.55 } }));
}

void drawStone(QPainter& painter, const QRectF& area, const QColor& colour)
{
    // The glow is painted first so that the polygon covers its middle. Its radius follows the
    // width alone: in a wide area fillRect cuts it off above and below, in a tall one the ends
    // stay transparent.
    QRadialGradient glow(area.center(), area.width() / 2);
    glow.setColorAt(0, colour.lighter(160));
    glow.setColorAt(1, Qt::transparent);
    painter.fillRect(area, glow);
    painter.drawPolygon(
        scaled(area, { { 0.5, 0.15 }, { 0.75, 0.3 }, { 0.8, 0.6 }, { 0.55, 0.8 }, { 0.3, 0.7 }, { 0.22, 0.4 } }));
}

void drawShape(QPainter& painter, Shape shape, const QRectF& area, const QColor& colour)
{
    switch (shape) {
    case Shape::Rifle:
        return drawRifle(painter, area);
    case Shape::Pistol:
        return drawPistol(painter, area);
    case Shape::Knife:
        return drawKnife(painter, area);
    case Shape::Grenade:
        return drawGrenade(painter, area);
    case Shape::Cartridges:
        return drawCartridges(painter, area);
    case Shape::Suit:
        return drawSuit(painter, area);
    case Shape::Stone:
        return drawStone(painter, area, colour);
    }
}

// A tile as the game's icons are: the silhouette in full colour on a
// transparent ground, and the name in a dark shade of the colour along the
// bottom.
void drawTile(QPainter& painter, const QRect& rectangle, Shape shape, const QString& name, const QColor& colour)
{
    painter.setPen(QPen(colour.darker(150), 1));
    painter.setBrush(colour);
    // Leaves 14 pixels free at the bottom for the name and 2 on the other sides.
    const QRectF shapeArea = QRectF(rectangle).adjusted(2, 2, -2, -14);
    drawShape(painter, shape, shapeArea, colour);
    painter.setPen(colour.darker(300));
    // Drawn after the silhouette because a long name wraps and, being aligned to the bottom, grows
    // upwards over it.
    painter.drawText(
        QRectF(rectangle).adjusted(1, 0, -1, -1), Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWrapAnywhere, name);
}

QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size starts with uninitialised memory, so without the fill the ground
    // would be garbage.
    image.fill(Qt::transparent);
    return image;
}

QImage drawEquipment(const std::vector<Item>& items)
{
    QImage image = transparentImage(kEquipmentSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font("DejaVu Sans");
    // A size in pixels, unlike one in points, does not depend on the screen's resolution.
    font.setPixelSize(8);
    painter.setFont(font);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        // The colour follows the index, so an item added in the middle changes the colours of all
        // that come after it.
        drawTile(painter, item.rectangle, item.shape, QString::fromStdString(item.section), colourOf(int(i)));
    }
    return image;
}

// Identifier → top-left corner in the NPC texture, from the texture lines of
// ui_icons_npc.xml.
std::map<std::string, QPoint> npcPlaces(const std::filesystem::path& game)
{
    std::map<std::string, QPoint> places;
    const auto xml = readFile((game / "gamedata/config/ui/ui_icons_npc.xml").string());
    // Without the file the map stays empty, and drawNpcFigures then reports every figure as having
    // no texture line.
    if (!xml)
        return places;
    // Matches only where id, x and y follow the tag name in this order, in double quotes, with x
    // and y unsigned.
    static const QRegularExpression texture(R"re(<texture\s+id="([^"]+)"\s+x="(\d+)"\s+y="(\d+)")re");
    auto matches = texture.globalMatch(toQString(*xml));
    while (matches.hasNext()) {
        const auto match = matches.next();
        // emplace keeps the first place when an identifier appears twice.
        places.emplace(match.captured(1).toStdString(),
            QPoint(match.captured(2).toInt(), match.captured(3).toInt() - kNpcTopOffset));
    }
    return places;
}

QImage drawNpcFigures(const std::filesystem::path& game)
{
    const std::string outfits = (game / "gamedata/config/misc/outfit.ltx").string();
    // Every outfit section that names a full icon, in file order; several
    // sections may share one figure.
    std::map<std::string, QStringList> wearers;
    // The map sorts its keys, so this list keeps the order of first appearance, which decides the
    // colours.
    std::vector<std::string> order;
    for (const std::string& section : profile::listSections(outfits)) {
        const std::string icon = cleanValue(profile::readText(outfits, section, "full_icon_name"));
        if (icon.empty())
            continue;
        // Has to come before the line that adds the section, since indexing the map creates the
        // entry and the icon would never look new.
        if (!wearers.contains(icon))
            order.push_back(icon);
        wearers[icon] << QString::fromStdString(section);
    }

    QImage image = transparentImage(kNpcSize);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    painter.setFont(font);
    const auto places = npcPlaces(game);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto place = places.find(order[i]);
        if (place == places.end()) {
            // Only this figure is left out; the rest are drawn and the exit status is not
            // affected.
            std::cerr << "no texture line for " << order[i] << '\n';
            continue;
        }
        const QRect rectangle(place->second, QSize(kFigureWidth, kFigureHeight));
        // Sections that share a figure get a line each. The colour indexes run 1, 4, 7, giving the
        // hues 137, 188 and 239.
        drawTile(painter, rectangle, Shape::Suit, wearers[order[i]].join('\n'), colourOf(int(i) * 3 + 1));
    }
    return image;
}

bool save(const QImage& image, const std::filesystem::path& file)
{
    std::error_code error;
    // The error argument only keeps this call from throwing; the result of the write below decides
    // what is reported and returned.
    std::filesystem::create_directories(file.parent_path(), error);
    const bool saved = writeFileAtomic(file.string(), encodeDds(toRgbaImage(image), DdsFormat::Dxt5));
    std::cout << (saved ? "wrote " : "could not write ") << file.string() << '\n';
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    // Lets the program run without a display. Qt chooses its platform when the application object
    // is built, so this must come first; a value the user has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: draw_textures <game folder>\n";
        return 2;
    }
    const std::filesystem::path game = argv[1];
    const std::filesystem::path textures = game / "gamedata" / "textures" / "ui";
    const std::vector<Item> items = itemsWithIcons(game);
    for (const Item& item : items)
        std::cout << item.section << " at " << item.rectangle.x() << ", " << item.rectangle.y() << '\n';
    // Both results are stored before they are combined, so the second texture is still drawn when
    // the first could not be written. Either failure gives exit status 1, a wrong call 2.
    const bool equipment = save(drawEquipment(items), textures / "ui_icon_equipment.dds");
    const bool npc = save(drawNpcFigures(game), textures / "ui_icons_npc.dds");
    return equipment && npc ? 0 : 1;
}
