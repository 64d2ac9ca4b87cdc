#pragma once

#include <QByteArray>

// A certificate for 127.0.0.1 that nobody vouches for, and its key: a TLS server a client
// must refuse.
namespace selfsigned {

inline const QByteArray Certificate =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBfzCCASWgAwIBAgIUT6ER45AfmpTyFViKP5eAvA4UY88wCgYIKoZIzj0EAwIw\n"
    "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIwODExNTg0NFoYDzIxMjYxMTE0\n"
    "MTE1ODQ0WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
    "PQMBBwNCAAS8pjNvbj83jn14FVLOxUeuS+FBHBCQmZqu7JEIrSk0JiURUsvmkCU+\n"
    "ndal+jk7BMiqG1Cozv+cfshy6vZ1cmNOo1MwUTAdBgNVHQ4EFgQUy6R64fphxmFk\n"
    "JnLjr8Jzi1fo1L4wHwYDVR0jBBgwFoAUy6R64fphxmFkJnLjr8Jzi1fo1L4wDwYD\n"
    "VR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNIADBFAiEA9wYPVjXVHdTEm/oIkOGi\n"
    "Ava6jDyOz3lJBqhIYlGWSjkCIHp7JJC2mL2ehC0gLbT0QuzgRRtLURFfZSc8YIIg\n"
    "U2Ck\n"
    "-----END CERTIFICATE-----\n";
inline const QByteArray Key =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgxE1Ey1p0NgP2klPY\n"
    "XrZO+KxoFJuMNqBPYAUXpz5r3f6hRANCAAS8pjNvbj83jn14FVLOxUeuS+FBHBCQ\n"
    "mZqu7JEIrSk0JiURUsvmkCU+ndal+jk7BMiqG1Cozv+cfshy6vZ1cmNO\n"
    "-----END PRIVATE KEY-----\n";

} // namespace selfsigned
