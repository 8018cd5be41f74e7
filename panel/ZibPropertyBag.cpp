/*
 * Keeps a control's properties in a QVariantMap whose keys match by name regardless of case, and
 * moves the whole map to and from a JSON object. Reads and writes first find the spelling a key is
 * stored under, so a write replaces an entry whatever case it had.
 */
#include "ZibPropertyBag.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zibpanel {

ZibPropertyBag::~ZibPropertyBag() = default;

namespace {

// The key under which a map holds a name, whatever its case, or empty.
QString storedKey(const QVariantMap& values, const QString& name)
{
    // A linear scan, because the map orders its keys case-sensitively and its own lookup cannot
    // ignore case.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    return {};
}

} // namespace

std::optional<QVariant> VariantMapPropertyBag::readProperty(const QString& name) const
{
    const QString key = storedKey(values_, name);
    if (key.isEmpty())
        return std::nullopt;
    return values_.value(key);
}

void VariantMapPropertyBag::writeProperty(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    const QString existing = storedKey(values_, name);
    if (!existing.isEmpty())
        values_.remove(existing);
    // Removing before inserting only non-defaults means that writing a default value erases any
    // earlier entry.
    if (value != defaultValue)
        values_.insert(name, value);
}

QByteArray VariantMapPropertyBag::toJson() const
{
    return QJsonDocument(QJsonObject::fromVariantMap(values_)).toJson(QJsonDocument::Indented);
}

std::optional<VariantMapPropertyBag> VariantMapPropertyBag::fromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    return VariantMapPropertyBag(document.object().toVariantMap());
}

} // namespace zibpanel
