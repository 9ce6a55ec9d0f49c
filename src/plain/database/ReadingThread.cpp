/*
 * Runs the steps on one thread that opens its own read-only connection. The stop flag is checked
 * before each step, and the destructor sets it and joins.
 */
#include "database/ReadingThread.h"

ReadingThread::ReadingThread(QString databasePath, std::vector<Step> steps)
    : thread_([this, path = std::move(databasePath), steps = std::move(steps)] {
          QString why;
          // Null when the open fails; each step still runs and is given null.
          const std::unique_ptr<SqliteDatabase> database =
              SqliteDatabase::open(path, SqliteDatabase::Mode::ReadOnly, &why);
          for (const Step& step : steps) {
              if (stop_.load())
                  return;
              step(database.get());
          }
      }) {}

ReadingThread::~ReadingThread() {
    stop_.store(true);
    thread_.join();
}
