// Runs a command of the window (Run, Print, a journal list) on a worker
// thread with a database connection of its own, so that the window keeps
// painting while the server works: the caller waits in a local event loop.
// cancel() asks the server to stop; the command's own transaction then
// rolls back, and run() throws Cancelled (unless the command had completed
// before the cancel reached it). One command at a time.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class Connection;

class CommandRunner : public QObject {
    Q_OBJECT

public:
    // What run() throws when the command was cancelled.
    struct Cancelled {};
    using Opener = std::function<std::unique_ptr<Connection>()>;

    explicit CommandRunner(QObject* parent = nullptr);
    // Cancels a command still running and waits for its worker.
    ~CommandRunner() override;

    // Opens a connection with `open` on the worker and runs `job` on it;
    // returns its result or throws its failure, or Cancelled.
    template <class Result>
    Result run(const Opener& open, const std::function<Result(Connection&)>& job) {
        std::optional<Result> result;
        runJob(open, [&](Connection& connection) { result.emplace(job(connection)); });
        return std::move(*result);
    }

    bool isRunning() const { return m_worker.joinable(); }
    // From the window's thread, while run() waits.
    void cancel();
    // Cancels and waits until the worker has ended (the window closing).
    void cancelAndWait();

private:
    struct Shared {
        std::mutex mutex;
        Connection* connection = nullptr;
        bool cancelled = false;
        bool done = false;
    };
    void runJob(const Opener& open, const std::function<void(Connection&)>& job);

    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
};
