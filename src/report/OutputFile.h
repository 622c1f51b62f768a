// Writes an output where it was asked to go, checking every byte: standard
// output for "-"; a device, pipe, terminal or socket directly; a regular
// file under a temporary name beside it, renamed over the target only once
// all of it reached the disk, so that a failure (a full disk included)
// never leaves half a file or spoils the one it would replace.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>

// Where an output goes as it is made, a piece at a time, so that a long
// list need not be held whole.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Throws Error (output).
    virtual void write(QByteArrayView bytes) = 0;
};

// An output kept in memory (the window's copies, the tests).
class ByteBuffer : public ByteSink {
public:
    void write(QByteArrayView data) override { bytes.append(data); }
    QByteArray bytes;
};

// An output written where it was asked to go as it is made, with the same
// care as OutputFile::write: a regular file under a temporary name until
// commit, a device, pipe or terminal directly. Writes are gathered into
// large pieces, and each piece that goes out is checked.
class OutputStream : public ByteSink {
public:
    // Opens the target; throws Error (output).
    explicit OutputStream(const QString& path);
    // Without a commit a regular file's temporary is removed and the target
    // stays as it was.
    ~OutputStream() override;
    OutputStream(const OutputStream&) = delete;
    OutputStream& operator=(const OutputStream&) = delete;

    void write(QByteArrayView bytes) override;
    // Writes what is left and makes sure it reached the disk, without
    // putting the file in place yet: a command that writes several files
    // puts them in place only once every one of them is whole. Throws Error
    // (output), and the target is then as it was.
    void finishWriting();
    // Writes what is left, makes sure it reached the disk and puts the file
    // in place. Throws Error (output), and the target is then as it was.
    void commit();

private:
    struct Target;
    void flush();
    void replaceLink();
    std::unique_ptr<Target> m_target;
    QByteArray m_pending;
};

namespace OutputFile {

// Throws Error (output) with the path and the system's reason ("No space
// left on device"); the target is then as it was.
void write(const QString& path, const QByteArray& content);

// Standard output, every byte checked; throws Error (output).
void writeStandardOutput(const QByteArray& content);

// True for "-" or an empty path: the output goes to standard output.
bool isStandardOutput(const QString& path);

} // namespace OutputFile
