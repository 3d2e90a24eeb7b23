// The members of the backend's shared error space this server answers with, in the integer
// "error" member of every response. 0 is success.
#pragma once

namespace zr::server {

enum class ServerErrorCode : int {
    NOT_ERROR = 0,
    NOT_QUERY = 3,                  // the news database could not be read
    ITEM_NOT_EXIST = 214,           // no configuration file or picture by that name
    BAD_REQUEST = 720,              // no such route, or a request the server cannot take
    WRONG_JSON = 6002,              // a stored configuration file is broken
    UNDEFINED_ERROR_STATUS = 6100,  // anything unexpected inside the server
    NOT_CORRECT_PARAMS = 6110,      // a form field is missing, not a number or out of range
};

}  // namespace zr::server
