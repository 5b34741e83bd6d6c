// The faces library: each face lives in its own folder beside this file.
