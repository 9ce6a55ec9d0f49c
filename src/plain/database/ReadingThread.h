#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

#include "database/SqliteDatabase.h"

// Runs steps one after another on a thread of its own, each with the thread's own read-only
// connection to one database file (none when the file cannot be opened), until all have run or
// the object goes: its destruction waits for the step under way and skips the rest. The steps
// only read, so a program that ends while one runs loses nothing.
class ReadingThread {
  public:
    using Step = std::function<void(const SqliteDatabase*)>;
    ReadingThread(QString databasePath, std::vector<Step> steps);
    ~ReadingThread();
    ReadingThread(const ReadingThread&) = delete;
    ReadingThread& operator=(const ReadingThread&) = delete;

  private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};
