#include "lesson/SystemError.h"

#include <cerrno>

namespace vendrimar::lesson {

std::string SystemReason(int errnum) {
    switch (errnum) {
        case ENOENT: return "нет такого файла или папки";
        case EACCES: return "доступ запрещён";
        case EPERM: return "операция не позволена";
        case ENOSPC: return "на устройстве не осталось места";
        case EDQUOT: return "превышена дисковая квота";
        case EROFS: return "файловая система только для чтения";
        case EISDIR: return "это папка, а не файл";
        case ENOTDIR: return "часть пути - не папка";
        case ENAMETOOLONG: return "слишком длинное имя файла";
        case ELOOP: return "слишком много символьных ссылок подряд";
        case EFBIG: return "файл слишком велик";
        case EIO: return "ошибка ввода-вывода";
        case EEXIST: return "файл уже существует";
        case EXDEV: return "файлы на разных файловых системах";
        case EBUSY: return "устройство или ресурс занято";
        case ETXTBSY: return "файл занят выполняемой программой";
        case EMFILE: return "слишком много открытых файлов в программе";
        case ENFILE: return "слишком много открытых файлов в системе";
        case ENXIO: return "нет такого устройства или у канала нет читателя";
        case EAGAIN: return "ресурс временно недоступен";
        case EPIPE: return "канал закрыт читающей стороной";
        case EBADF: return "поток закрыт";
        case EINTR: return "прервано сигналом";
        case EINVAL: return "недопустимый аргумент";
        case ENODEV: return "нет такого устройства";
        case EOVERFLOW: return "значение слишком велико для этого типа данных";
        default: return "системная ошибка номер " + std::to_string(errnum);
    }
}

}  // namespace vendrimar::lesson
