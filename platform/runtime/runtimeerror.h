#pragma once

#include <QString>
#include <exception>

namespace platform {

// A failing statement, numbered the way the forms run time numbers its errors.
class RuntimeError : public std::exception {
public:
    RuntimeError(int number, QString description);
    explicit RuntimeError(int number);

    int number() const { return number_; }
    const QString &description() const { return description_; }
    const char *what() const noexcept override { return what_.constData(); }

    // The run time's German text for an error number.
    static QString describe(int number);

private:
    int number_;
    QString description_;
    QByteArray what_;
};

namespace err {
constexpr int InvalidCall = 5;
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int DiskFull = 61;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int NoObject = 91;
} // namespace err

} // namespace platform
