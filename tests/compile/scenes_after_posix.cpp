// Built, never run: every scene header must compile after the system's POSIX headers, whose
// global names (shutdown, link, send, time ...) must not collide with a scene's.
#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netdb.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "cmd/cmd.h"
#include "internet/internet.h"
#include "recycle/recycle.h"
#include "shutdown/shutdown.h"
#include "word/word.h"
