#pragma once

// Random walks of a program's commands: RapidCheck generates the sequences, shrinks a failing one
// to its shortest and replays it; a walk test writes only its commands and its model.

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace rc::detail {
// Defined in the library, declared in none of its headers.
TestListener &globalTestListener();
} // namespace rc::detail

namespace walks {

// Runs the property inside the current GoogleTest: `sequences` walks of up to `steps` commands,
// from a seed fixed by the test's name, so that every run of the suite walks the same sequences.
// RC_PARAMS ("max_success=5000 seed=7", "reproduce=...") takes the place of each of the three.
template <class Property> void check(Property &&property, int sequences, int steps = 30) {
    using namespace rc::detail;
    const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
    TestMetadata metadata;
    metadata.id = std::string(info->test_suite_name()) + "/" + info->name();
    metadata.description = info->name();
    const std::string given = qEnvironmentVariable("RC_PARAMS").toStdString();
    TestParams params = configuration().testParams;
    if (given.find("max_success") == std::string::npos)
        params.maxSuccess = sequences;
    if (given.find("max_size") == std::string::npos)
        params.maxSize = steps;
    if (given.find("seed") == std::string::npos)
        params.seed = std::hash<std::string>{}(metadata.id);
    const auto result = checkProperty(toProperty(std::forward<Property>(property)), metadata,
                                      params, globalTestListener(), configuration().reproduce);
    if (!result.template is<SuccessResult>()) {
        std::ostringstream report;
        printResultMessage(result, report);
        ADD_FAILURE() << report.str() << "\nWalked from seed=" << params.seed
                      << " (RC_PARAMS=\"seed=" << params.seed << "\" walks them again)";
    }
}

// What a folder holds, file name to bytes (subfolders left out): the disk side of a walk's model.
using Folder = std::map<QString, QByteArray>;

inline Folder readFolder(const QString &path) {
    Folder folder;
    const QDir dir(path);
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(info.filePath());
        folder[info.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return folder;
}

// The first difference between what the model expects and what the folder holds, or nothing.
inline std::string folderDifference(const Folder &expected, const Folder &actual) {
    for (const auto &[name, bytes] : expected) {
        const auto found = actual.find(name);
        if (found == actual.end())
            return "missing on disk: " + name.toStdString();
        if (found->second != bytes)
            return name.toStdString() + " holds \"" + found->second.left(200).toStdString() +
                   "\", expected \"" + bytes.left(200).toStdString() + "\"";
    }
    for (const auto &[name, bytes] : actual)
        if (!expected.count(name))
            return "unexpected on disk: " + name.toStdString();
    return {};
}

} // namespace walks
