#pragma once
// A run of the program for the progress stores: a fresh context over a temp data folder,
// with the stores' statics back at their program-start state.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "progress/GameData.h"
#include "progress/StarData.h"
#include "runtime/core/Context.h"
#include "runtime/store/LocalStore.h"
#include "support/Driver.h"

class ProgressRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::make_unique<testing_support::TempDir>();
        startRun();
    }
    void TearDown() override {
        ctx_.reset();
        GameData::resetStatics();
        StarData::resetStatics();
    }

    void startRun() {
        GameData::resetStatics();
        StarData::resetStatics();
        flushes_.clear();
        ctx_ = std::make_unique<rt::Context>(testing_support::testSettings(dir_->path()));
        ctx_->stores().setFlushObserver([this](const rt::LocalStore& s) { ++flushes_[s.name()]; });
    }
    // Orderly end of the run (open stores are written), then the next start.
    void restart() {
        ctx_.reset();
        startRun();
    }
    // The run dies now: the next start sees only what has reached the disk.
    void killAndRestart() {
        auto next = std::make_unique<testing_support::TempDir>();
        std::filesystem::copy(dir_->path(), next->path(), std::filesystem::copy_options::recursive);
        ctx_->stores().setFlushObserver(nullptr);
        ctx_.reset();
        dir_ = std::move(next);
        startRun();
    }

    std::string filePath(std::string_view name) const { return dir_->path() + "/" + std::string(name) + ".json"; }
    // Writes a store file as a previous run left it; call before the store is opened.
    void seed(std::string_view name, const std::map<std::string, rt::StoreValue>& values) {
        rt::LocalStore file(std::string(name), filePath(name));
        for (const auto& [k, v] : values) file.set(k, v);
        ASSERT_TRUE(file.flush());
    }
    // The store file as it is on the disk now.
    rt::LocalStore onDisk(std::string_view name) const {
        rt::LocalStore file(std::string(name), filePath(name));
        file.load();
        return file;
    }
    rt::LocalStore& store(std::string_view name) { return ctx_->stores().open(name); }
    int flushes(std::string_view name) const {
        auto it = flushes_.find(std::string(name));
        return it == flushes_.end() ? 0 : it->second;
    }

    std::unique_ptr<testing_support::TempDir> dir_;
    std::unique_ptr<rt::Context> ctx_;
    std::map<std::string, int> flushes_;
};
