// A log that another program is still writing, read on from where the last read
// stopped; a line counts once its newline is in.
#pragma once

#include <fstream>
#include <string>

#include "judge/game_log.h"

namespace judge {

class LogFollower {
  public:
    LogFollower(std::string sPath, GameLog& log) : sPath_(std::move(sPath)), log_(log) {}

    // Hands every complete line written since the last call to the log.
    void ReadOn() {
        std::ifstream in(sPath_, std::ios::binary);
        if (!in)
            return;
        in.seekg(nOffset_);
        std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t nStart = 0;
        for (std::size_t nEnd; (nEnd = chunk.find('\n', nStart)) != std::string::npos;
             nStart = nEnd + 1)
            log_.Add(std::string_view(chunk).substr(nStart, nEnd - nStart));
        nOffset_ += static_cast<std::streamoff>(nStart);
    }

  private:
    std::string sPath_;
    GameLog& log_;
    std::streamoff nOffset_ = 0;
};

}  // namespace judge
