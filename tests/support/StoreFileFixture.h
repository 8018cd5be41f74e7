#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace orbivane::testing_support {

// A settings file of the tests' own, in a temporary folder, written as the test needs it.
class StoreFileFixture : public testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("Orbivane.ini")); }

    void writeFile(const QByteArray& contents) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    QTemporaryDir dir;
};

} // namespace orbivane::testing_support
