// Every committed picture decodes.
#include "picture_file.h"

#include <QDirIterator>

#include <gtest/gtest.h>

TEST(Pictures, EveryCommittedPictureDecodes)
{
    QDirIterator it(pictures::path(""), {"*.bmp", "*.gif", "*.jpg", "*.ico"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        EXPECT_FALSE(QImage(file).isNull()) << file.toStdString();
    }
}
