// The one owner of the X server's replies. xcb hands every reply out to be freed
// with free(); held here, it is freed however the scope is left. Shared with the
// tests' own X tools (support/), so nothing that talks to X frees a reply by hand.
#pragma once

#include <cstdlib>
#include <memory>

namespace xcb_reply {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

template <class Reply>
using Owned = std::unique_ptr<Reply, FreeReply>;

// Owns what an xcb_..._reply() call returned (nullptr for an error or none).
template <class Reply>
Owned<Reply> Own(Reply* reply) {
    return Owned<Reply>(reply);
}

}  // namespace xcb_reply
