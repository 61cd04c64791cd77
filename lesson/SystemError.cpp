#include "lesson/SystemError.h"

#include <cerrno>

#include "core/Language.h"

namespace vendrimar::lesson {

std::string SystemReason(int errnum) {
    switch (errnum) {
        case ENOENT: return std::string(Phrase{"нет такого файла или папки", "no such file or folder"}.text());
        case EACCES: return std::string(Phrase{"доступ запрещён", "permission denied"}.text());
        case EPERM: return std::string(Phrase{"операция не позволена", "operation not permitted"}.text());
        case ENOSPC: return std::string(Phrase{"на устройстве не осталось места", "no space left on the device"}.text());
        case EDQUOT: return std::string(Phrase{"превышена дисковая квота", "disk quota exceeded"}.text());
        case EROFS: return std::string(Phrase{"файловая система только для чтения", "read-only file system"}.text());
        case EISDIR: return std::string(Phrase{"это папка, а не файл", "this is a folder, not a file"}.text());
        case ENOTDIR: return std::string(Phrase{"часть пути - не папка", "a part of the path is not a folder"}.text());
        case ENAMETOOLONG: return std::string(Phrase{"слишком длинное имя файла", "file name too long"}.text());
        case ELOOP: return std::string(Phrase{"слишком много символьных ссылок подряд", "too many symbolic links in a row"}.text());
        case EFBIG: return std::string(Phrase{"файл слишком велик", "file too large"}.text());
        case EIO: return std::string(Phrase{"ошибка ввода-вывода", "input/output error"}.text());
        case EEXIST: return std::string(Phrase{"файл уже существует", "file already exists"}.text());
        case EXDEV: return std::string(Phrase{"файлы на разных файловых системах", "the files are on different file systems"}.text());
        case EBUSY: return std::string(Phrase{"устройство или ресурс занято", "device or resource busy"}.text());
        case ETXTBSY: return std::string(Phrase{"файл занят выполняемой программой", "the file is a running program"}.text());
        case EMFILE: return std::string(Phrase{"слишком много открытых файлов в программе", "too many open files in the program"}.text());
        case ENFILE: return std::string(Phrase{"слишком много открытых файлов в системе", "too many open files in the system"}.text());
        case ENXIO: return std::string(Phrase{"нет такого устройства или у канала нет читателя", "no such device, or the pipe has no reader"}.text());
        case EAGAIN: return std::string(Phrase{"ресурс временно недоступен", "resource temporarily unavailable"}.text());
        case EPIPE: return std::string(Phrase{"канал закрыт читающей стороной", "the pipe was closed by its reader"}.text());
        case EBADF: return std::string(Phrase{"поток закрыт", "the stream is closed"}.text());
        case EINTR: return std::string(Phrase{"прервано сигналом", "interrupted by a signal"}.text());
        case EINVAL: return std::string(Phrase{"недопустимый аргумент", "invalid argument"}.text());
        case ENODEV: return std::string(Phrase{"нет такого устройства", "no such device"}.text());
        case EOVERFLOW: return std::string(Phrase{"значение слишком велико для этого типа данных", "value too large for its data type"}.text());
        default: return Fill(Phrase{"системная ошибка номер {number}", "system error number {number}"}, {{"{number}", std::to_string(errnum)}});
    }
}

}  // namespace vendrimar::lesson
