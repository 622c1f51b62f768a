/*
 * Runs a job on a worker thread with a connection of its own, while a local event loop keeps the
 * calling thread responsive. Shared carries the cancel request, the live connection and the done
 * flag between the two threads, under its mutex. runJob() returns only after joining the worker,
 * and passes on its failure.
 */
#include "CommandRunner.h"

#include "Connection.h"

#include <QEventLoop>
#include <QMetaObject>
#include <exception>
#include <stdexcept>

CommandRunner::CommandRunner(QObject* parent) : QObject(parent) {}

CommandRunner::~CommandRunner() {
    cancelAndWait();
}

void CommandRunner::cancel() {
    if (!m_shared)
        return;
    const std::lock_guard lock(m_shared->mutex);
    // Set even before a connection exists; the worker checks it right after opening and cancels
    // then.
    m_shared->cancelled = true;
    if (m_shared->connection)
        m_shared->connection->cancel();
}

void CommandRunner::cancelAndWait() {
    cancel();
    if (m_worker.joinable())
        m_worker.join();
}

void CommandRunner::runJob(const Opener& open, const std::function<void(Connection&)>& job) {
    if (m_worker.joinable())
        throw std::logic_error("a command is running already");
    auto shared = std::make_shared<Shared>();
    m_shared = shared;
    std::exception_ptr failure;
    QEventLoop loop;
    m_worker = std::thread([&, shared] {
        try {
            const std::unique_ptr<Connection> connection = open();
            {
                const std::lock_guard lock(shared->mutex);
                shared->connection = connection.get();
                if (shared->cancelled)
                    connection->cancel();
            }
            try {
                job(*connection);
            } catch (...) {
                // Kept for the caller, since an exception that escapes a thread ends the program.
                failure = std::current_exception();
            }
            // The window may ask to cancel only while the connection lives.
            const std::lock_guard lock(shared->mutex);
            shared->connection = nullptr;
        } catch (...) {
            failure = std::current_exception();
        }
        {
            const std::lock_guard lock(shared->mutex);
            shared->done = true;
        }
        // Queued, so a job that finishes before exec() starts still ends the loop.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // The loop also ends when the application quits: the command then stops.
    bool done = false;
    {
        const std::lock_guard lock(shared->mutex);
        done = shared->done;
    }
    if (!done)
        cancel();
    // cancelAndWait(), called from an event in the loop, may have joined already.
    if (m_worker.joinable())
        m_worker.join();
    m_shared.reset();
    // A command that completed before the cancel reached it stands.
    if (failure && shared->cancelled)
        throw Cancelled{};
    if (failure)
        std::rethrow_exception(failure);
}
