#pragma once

#include <string>
#include <vector>

#include "engine/base/Fields.h"

namespace korvel {

struct MailDataInfo {
    void Fields(FieldVisitor& field) {
        field("id", id);
        field("rank", rank);
        field("title", title);
        field("des", des);
        field("content", content);
        field("dateTime", dateTime);
        field("isOpen", isOpen);
        field("isClaim", isClaim);
    }

    int id = 0;
    /// A place in the tournament, or 0. It stands in for each "@" of the body.
    int rank = 0;
    std::string title;
    std::string des;
    /// A reward code as JSON, or empty.
    std::string content;
    std::string dateTime;
    bool isOpen = false;
    bool isClaim = false;
};

/// The mailbox file.
struct MailDataInfos {
    static MailDataInfos Load();
    bool Save() const;

    void Fields(FieldVisitor& field) { field("mails", mails); }

    /// Gives the mail an id above all others.
    void Add(MailDataInfo mail);

    std::vector<MailDataInfo> mails;
};

}  // namespace korvel
