/*
 * Shows the game path in a group box and gathers two kinds of notices in its tool tip. Skipped
 * includes and the problem count arrive through separate calls, so each is kept in a member and
 * composeToolTip() rebuilds the whole text from both after either changes.
 */
#include "app/GamePathBox.h"

#include "items/widgets/OneLineLabel.h"
#include "items/widgets/QtText.h"

#include <QFile>

namespace quillet
{

namespace
{

QLabel* makeLabel(const QString& text, int left, int top, int width, QWidget* parent)
{
    auto* label = new OneLineLabel(text, parent);
    label->setGeometry(left, top, width, 17);
    // Fits the label to its text, so the width passed in is only a starting size.
    label->adjustSize();
    return label;
}

} // namespace

GamePathBox::GamePathBox(CellStore& cells, QWidget* form)
    : QGroupBox(QStringLiteral("Исходные данные"), form)
    , gamePath_(cells, "gamepath", TData(std::string()))
    , outsideIncludes_(cells, "outside_includes")
{
    setGeometry(0, 0, 394, 38);
    makeLabel(QStringLiteral("Путь к игре:"), 10, 20, 66, this);
    value_ = makeLabel(QStringLiteral("не указан"), 80, 20, 54, this);
}

void GamePathBox::showGamePath()
{
    value_->setText(fromGamePath(gamePath_.text()));
    value_->adjustSize();
}

void GamePathBox::showSkippedIncludes()
{
    // Cleared first, so that an empty list also removes the notice of an earlier game.
    skippedIncludes_.clear();
    const StringList& lines = outsideIncludes_.list();
    if (!lines.empty()) {
        skippedIncludes_ = QStringLiteral("Пропущены включения, ведущие за пределы папки игры:");
        for (const auto& line : lines)
            skippedIncludes_ += QLatin1Char('\n') + toQString(line);
    }
    composeToolTip();
}

void GamePathBox::showProblemCount(int count)
{
    problemCount_ = count;
    composeToolTip();
}

void GamePathBox::composeToolTip()
{
    QStringList parts;
    if (!skippedIncludes_.isEmpty())
        parts << skippedIncludes_;
    if (problemCount_ > 0)
        parts << QStringLiteral("Проблем в настройках игры: %1 (список — кнопка «Проблемы»)").arg(problemCount_);
    // With no parts the joined text is empty, which removes the tool tip.
    setToolTip(parts.join(QStringLiteral("\n\n")));
}

QString GamePathBox::shownPath() const
{
    return value_->text();
}

} // namespace quillet
